// The advert units as a player meets them: the banner, the test adverts drawn over the game,
// rewards paid once and only when watched to the end, the app-open advert and its locks.
#include <chrono>
#include <memory>

#include "AdsFixture.h"
#include "engine/core/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdController.h"
#include "game/ads/AdsManager.h"
#include "game/ads/TopOverlay.h"
#include "game/dressup/MainCanvas.h"

namespace ads_test {
namespace {

using platform::AdFormat;
using platform::DesktopAdFill;

float TopOffset(engine::GameObject* region) {
    return region->rectTransform()->offsetMax().y;
}

// A rewarded advert that pays when told to, as often as told: the SDK misbehaving.
class ScriptedRewarded : public platform::FullScreenAd {
  public:
    platform::AdFormat Format() const override { return platform::AdFormat::Rewarded; }
    bool CanShowAd() const override { return !shown; }
    void Show(std::function<void(const platform::AdReward&)> onReward) override {
        shown = true;
        reward = std::move(onReward);
    }
    void Destroy() override {}
    void Pay() {
        if (reward) reward({"reward", 1});
    }
    bool shown = false;
    std::function<void(const platform::AdReward&)> reward;
};

TEST(BannerHeightTest, FiftyDensityIndependentPixelsInCanvasUnits) {
    struct Case {
        float canvas, dpi, screen, expected;
    };
    for (const Case& c : {Case{1920, 480, 1920, 150}, Case{1920, 160, 960, 100},
                          Case{1920, 320, 1280, 150}, Case{1920, 160, 0, 0}}) {
        EXPECT_FLOAT_EQ(game::AdsManager::GetBannerHeight(c.canvas, c.dpi, c.screen), c.expected)
            << c.canvas << " " << c.dpi << " " << c.screen;
    }
}

TEST_F(AdsTest, TheTestBannerShowsAtTheTopAndTheTopOfTheScreenMovesBelowIt) {
    Boot();
    ASSERT_TRUE(Sdk().Banner());
    EXPECT_EQ(Sdk().Banner()->size.height, 50);
    EXPECT_TRUE(Find("TestAdBanner"));
    engine::GameObject* mainLayer = engine->world().Find("MainLayer", true);
    engine::GameObject* more = engine->world().Find("PopupMore", true);
    const float h = game::AdsManager::GetBannerHeight(Find("MainCanvas")->rectTransform()->size());
    EXPECT_GT(h, 0);
    EXPECT_FLOAT_EQ(TopOffset(mainLayer), -h);
    EXPECT_FLOAT_EQ(TopOffset(more), -h);  // inactive regions move too
    Shot("ads_banner");

    // A new request: the old banner goes first and everything moves back until the new one
    // has loaded.
    Ads().UpdateBanner();
    EXPECT_FLOAT_EQ(TopOffset(mainLayer), 0);
    Frames(2);
    EXPECT_FALSE(Sdk().Banner());
    EXPECT_FLOAT_EQ(TopOffset(mainLayer), 0);
    Seconds(1);
    EXPECT_FLOAT_EQ(TopOffset(mainLayer), -h);
    EXPECT_EQ(Sdk().LoadRequests(AdFormat::Banner), 2);
}

TEST_F(AdsTest, WithoutFillNoBannerAndRewardedButtonsSayTheAdvertIsNotReady) {
    Boot(DesktopAdFill::NoFill);
    EXPECT_FALSE(Sdk().Banner());
    EXPECT_FLOAT_EQ(TopOffset(engine->world().Find("MainLayer", true)), 0);
    const int loads = Sdk().LoadRequests(AdFormat::Rewarded);
    Ads().WatchVideoWithGetItem([] { ADD_FAILURE() << "no reward without an advert"; });
    Frames(2);
    EXPECT_EQ(AlertText(), engine::Localization::Instance().Get("Texts.LoadAd"));
    EXPECT_EQ(Sdk().LoadRequests(AdFormat::Rewarded), loads + 1);  // and asked again
    DismissAlerts();
    Ads().WatchVideoWithGIF();
    Frames(2);
    EXPECT_EQ(AlertText(), engine::Localization::Instance().Get("Texts.LoadAd"));
    Shot("ads_nofill_loadad");
}

TEST_F(AdsTest, DeniedConsentRequestsNothingAndAnswersWithTheLoadAdMessage) {
    Boot(DesktopAdFill::Fill, false);
    EXPECT_FALSE(Sdk().IsInitialized());
    for (AdFormat f :
         {AdFormat::Banner, AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::AppOpen})
        EXPECT_EQ(Sdk().LoadRequests(f), 0) << platform::AdFormatName(f);
    Ads().WatchVideoWithGetAdItem(AnAdItem(), [] { ADD_FAILURE(); });
    Ads().WatchAdWithSaveSlot();
    Frames(2);
    EXPECT_EQ(AlertText(), engine::Localization::Instance().Get("Texts.LoadAd"));
    EXPECT_EQ(Alerts(), 1);
    EXPECT_EQ(Sdk().LoadRequests(AdFormat::Rewarded), 0);
    EXPECT_EQ(Sdk().LoadRequests(AdFormat::Interstitial), 0);
}

TEST_F(AdsTest, ConsentWithdrawnInThePrivacyOptionsKeepsHeldAdvertsOffTheScreen) {
    Boot();
    ASSERT_TRUE(Ads().itemAd && Ads().saveSlotAd);
    // The player answers "no" now: what the privacy options form leaves behind.
    auto denied = std::make_unique<platform::DesktopConsentService>(
        platform::Services::Get().MainThread(), false);
    denied->RequestConsentInfoUpdate({}, nullptr);
    platform::Services::Get().SetConsent(std::move(denied));
    Ads().WatchVideoWithGetItem([] { ADD_FAILURE(); });
    Ads().WatchAdWithSaveSlot();
    Frames(3);
    EXPECT_FALSE(Sdk().FullScreen());
    EXPECT_EQ(AlertText(), engine::Localization::Instance().Get("Texts.LoadAd"));
}

TEST_F(AdsTest, TheAppStartInterstitialIsOnlyRequestedOnItsFirstCallAndShowsOnALaterOne) {
    Boot();
    // The screen's start asked for it: nothing had loaded it, so nothing was shown.
    EXPECT_EQ(Sdk().ShowCalls(AdFormat::Interstitial), 0);
    ASSERT_TRUE(Ads().appStartAd);
    EXPECT_FALSE(Sdk().FullScreen());
    Ads().WatchAdWithAppStart();
    Frames(2);
    ASSERT_TRUE(Sdk().FullScreen());
    EXPECT_EQ(Sdk().FullScreen()->format, AdFormat::Interstitial);
    EXPECT_TRUE(Find("TestAdLayer/TestAdFullScreen/AdCloseButton"));
    Shot("ads_interstitial");
    EXPECT_TRUE(Ads().isLockAppOpen);
    Tap("AdCloseButton");
    Frames(2);
    EXPECT_FALSE(Sdk().FullScreen());
    EXPECT_FALSE(Find("TestAdFullScreen"));
    EXPECT_FALSE(Ads().isLockAppOpen);
    EXPECT_TRUE(Ads().isOnceLockAppOpen);
    Seconds(1);
    EXPECT_TRUE(Ads().appStartAd && Ads().appStartAd->CanShowAd());  // reloaded for next time
}

TEST_F(AdsTest, AnAdvertItemWatchedToTheEndIsStoredBeforeGotItAndCountsOneSecretView) {
    Boot();
    const int item = AnAdItem();
    ASSERT_GT(item, 0);
    const std::string before = Secret().CounterText();
    int announced = 0;
    Ads().WatchVideoWithGetAdItem(item, [&] {
        ++announced;
        EXPECT_EQ(AdItemRows(item), 1);  // stored first
    });
    Frames(2);
    ASSERT_TRUE(Sdk().FullScreen());
    EXPECT_EQ(Sdk().FullScreen()->format, AdFormat::Rewarded);
    EXPECT_TRUE(Find("AdCloseButton"));
    Seconds(2);
    Shot("ads_rewarded_countdown");
    EXPECT_EQ(announced, 0);
    Seconds(3.5);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(AdItemRows(item), 1);
    EXPECT_EQ(Secret().adViewCount, 1);
    EXPECT_NE(Secret().CounterText(), before);
    EXPECT_EQ(engine::Preferences::Instance().GetInt("AdViewCount_1"), 1);
    ASSERT_EQ(AnalyticsLines().size(), 1u);
    EXPECT_EQ(AnalyticsLines()[0], R"({"event":"view_ad","params":{"kind":"item"}})");
    Shot("ads_rewarded_earned");
    Tap("AdCloseButton");
    Seconds(1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(AdItemRows(item), 1);
    EXPECT_TRUE(Ads().itemAd && Ads().itemAd->CanShowAd());  // a fresh one for next time

    // A new run: the item is still earned and the counter kept its view.
    Restart();
    EXPECT_EQ(AdItemRows(item), 1);
    EXPECT_EQ(Secret().adViewCount, 1);
    EXPECT_EQ(Secret().textCount->text(), Secret().CounterText());
}

TEST_F(AdsTest, ClosingARewardedAdvertEarlyPaysNothingAndLogsNoView) {
    Boot();
    const int item = AnAdItem();
    bool paid = false;
    Ads().WatchVideoWithGetAdItem(item, [&] { paid = true; });
    bool gif = false;
    Ads().onGIFComplete.Subscribe(this, [&] { gif = true; });
    Seconds(4);
    Tap("AdCloseButton");
    Seconds(3);
    Ads().WatchVideoWithGIF();
    Seconds(1);
    Tap("AdCloseButton");
    Seconds(6);
    EXPECT_FALSE(paid);
    EXPECT_FALSE(gif);
    EXPECT_EQ(AdItemRows(item), 0);
    EXPECT_EQ(Secret().adViewCount, 0);
    EXPECT_TRUE(AnalyticsLines().empty());
    EXPECT_EQ(Alerts(), 0);
}

TEST_F(AdsTest, ARewardPaidTwiceOrAfterTheScreenWentIsGrantedOnceAndStillRecorded) {
    Boot();
    const int item = AnAdItem();
    auto twice = std::make_shared<ScriptedRewarded>();
    Ads().itemAd = twice;
    int announced = 0;
    Ads().WatchVideoWithGetAdItem(item, [&] { ++announced; });
    twice->Pay();
    twice->Pay();
    Frames(1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(AdItemRows(item), 1);
    EXPECT_EQ(Secret().adViewCount, 1);
    EXPECT_EQ(AnalyticsLines().size(), 1u);

    // The player leaves the screen while the advert still runs; its reward arrives later.
    auto late = std::make_shared<ScriptedRewarded>();
    Ads().itemAd = late;
    const int other = item + 0;  // the same item may be earned again: one more row
    Ads().WatchVideoWithGetAdItem(other, [&] { ++announced; });
    auto lateToo = std::make_shared<ScriptedRewarded>();
    Ads().itemAd = lateToo;
    int callersReward = 0;
    Ads().WatchVideoWithGetItem([&] { ++callersReward; });
    engine->world().LoadScene("IntroScene");
    Frames(2);
    late->Pay();
    lateToo->Pay();
    lateToo->Pay();
    EXPECT_EQ(announced, 1);  // nobody left to announce it to
    EXPECT_EQ(AdItemRows(item), 2);
    EXPECT_EQ(callersReward, 1);  // the caller's own reward still runs, once
    EXPECT_EQ(engine::Preferences::Instance().GetInt("AdViewCount_1"), 2);  // the gift costs 2
    EXPECT_EQ(AnalyticsLines().size(), 3u);
}

TEST_F(AdsTest, FailingToShowARewardedAdvertTellsThePlayerAndReloads) {
    Boot(DesktopAdFill::FailShow);
    ASSERT_TRUE(Ads().itemAd);
    const int loads = Sdk().LoadRequests(AdFormat::Rewarded);
    Ads().WatchVideoWithGetItem([] { ADD_FAILURE(); });
    Frames(3);
    EXPECT_FALSE(Sdk().FullScreen());
    EXPECT_EQ(AlertText(), engine::Localization::Instance().Get("Texts.LoadAd"));
    EXPECT_EQ(Sdk().LoadRequests(AdFormat::Rewarded), loads + 1);
}

TEST_F(AdsTest, TheAppOpenAdvertOnReturnItsExpiryAndItsTwoLocks) {
    Boot();
    ASSERT_TRUE(Ads().IsAppOpenAdAvailable());
    auto comeBack = [&] {
        engine->SetPaused(true);
        Frames(2);
        engine->SetPaused(false);
        Frames(3);
    };

    // Back from the background: shown, the banner hides meanwhile.
    comeBack();
    ASSERT_TRUE(Sdk().FullScreen());
    EXPECT_EQ(Sdk().FullScreen()->format, AdFormat::AppOpen);
    EXPECT_FALSE(Sdk().Banner());
    Shot("ads_app_open");
    Tap("AdCloseButton");
    Seconds(1);
    EXPECT_TRUE(Sdk().Banner());
    ASSERT_TRUE(Ads().IsAppOpenAdAvailable());

    // After a rewarded advert the first return skips it once; the second shows it.
    Ads().WatchVideoWithGIF();
    Frames(2);
    comeBack();  // while the rewarded advert is open: a fresh app-open advert is asked for
    EXPECT_EQ(Sdk().FullScreen()->format, AdFormat::Rewarded);
    Tap("AdCloseButton");
    Seconds(1);
    comeBack();
    EXPECT_FALSE(Sdk().FullScreen());
    EXPECT_FALSE(Ads().isOnceLockAppOpen);
    comeBack();
    ASSERT_TRUE(Sdk().FullScreen());
    Tap("AdCloseButton");
    Seconds(1);

    // An overlay on top keeps it away and asks for a new one.
    const int loads = Sdk().LoadRequests(AdFormat::AppOpen);
    engine::GameObject* more = engine->world().Find("PopupMore", true);
    more->SetActive(true);
    Frames(1);
    comeBack();
    EXPECT_FALSE(Sdk().FullScreen());
    EXPECT_EQ(Sdk().LoadRequests(AdFormat::AppOpen), loads + 1);
    more->SetActive(false);
    Seconds(1);

    // Four hours after its load the held advert is stale: thrown away, nothing shown.
    ASSERT_TRUE(Ads().IsAppOpenAdAvailable());
    const auto later = game::AdsManager::Clock::now() + std::chrono::hours(4);
    game::AdsManager::Now = [later] { return later; };
    EXPECT_FALSE(Ads().IsAppOpenAdAvailable());
    comeBack();
    EXPECT_FALSE(Sdk().FullScreen());
    EXPECT_EQ(Sdk().LoadRequests(AdFormat::AppOpen), loads + 2);
}

}  // namespace
}  // namespace ads_test
