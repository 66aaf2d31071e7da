// The secret gift progress on the secret button, the gift popups, and the review prompt of the
// screen's start.
#include <cmath>

#include "AdsFixture.h"
#include "engine/core/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdController.h"
#include "game/ads/AdsManager.h"
#include "game/catalog/DBManager.h"
#include "game/dressup/MainCanvas.h"
#include "game/popup/SecretGalleryViewController.h"
#include "game/popup/SecretViews.h"

namespace ads_test {
namespace {

TEST(ProgressStepTest, StepsAreRoundedToThousandthsHalvesToEven) {
    EXPECT_FLOAT_EQ(game::AdController::ProgressStep(1.0f / 3, 0, 10), 0.033f);
    EXPECT_FLOAT_EQ(game::AdController::ProgressStep(0, 1, 10), -0.1f);
    EXPECT_FLOAT_EQ(game::AdController::ProgressStep(1, 0, 1), 1.0f);
    // 0.0125 x 1000 = 12.5 goes to 12, 0.0135 x 1000 = 13.5 to 14
    EXPECT_FLOAT_EQ(game::AdController::ProgressStep(0.025f, 0, 2), 0.012f);
    EXPECT_FLOAT_EQ(game::AdController::ProgressStep(0.027f, 0, 2), 0.014f);
}

int Popups(engine::World& w) {
    int n = 0;
    for (auto* c : w.FindObjectsOfType<game::GetSecretViewController>())
        if (!c->IsDestroying()) ++n;
    return n;
}

TEST_F(AdsTest, ViewsFillTheBarToMaxAndTheButtonGrantsTheGift) {
    // The first gift is held already: the next costs three views.
    Boot();
    game::DBManager().InsertSecret(1);
    Restart();
    DismissAlerts();  // the second start's review prompt
    game::AdController& secret = Secret();
    ASSERT_EQ(secret.nextSecret.seq, 2);
    ASSERT_EQ(secret.nextSecret.viewCount, 3);
    EXPECT_EQ(secret.textCount->text(), "0/3");

    secret.AdViewComplete();
    EXPECT_EQ(secret.textCount->text(), "1/3");
    Seconds(0.7);
    EXPECT_NEAR(secret.imageProgress->fillAmount(), 0.33f, 1e-5);  // ten steps of 0.033
    secret.AdViewComplete();
    EXPECT_EQ(secret.textCount->text(), "2/3");
    EXPECT_FALSE(secret.goEffectFullSecret->activeSelf());
    secret.AdViewComplete();
    EXPECT_EQ(secret.textCount->text(), "MAX");
    secret.AdViewComplete();  // more views than the gift costs are not counted
    EXPECT_EQ(secret.adViewCount, 3);
    EXPECT_EQ(engine::Preferences::Instance().GetInt("AdViewCount_1"), 3);
    Seconds(0.7);
    EXPECT_TRUE(secret.goEffectFullSecret->activeSelf());
    EXPECT_EQ(secret.imageSecret->sprite().GetTexture(), secret.spriteFullSecretN.GetTexture());
    EXPECT_EQ(secret.buttonSecret->spriteState().pressed.GetTexture(),
              secret.spriteFullSecretP.GetTexture());
    Shot("ads_secret_full");

    // The full button grants the gift: the popup, the event with the granted gift's numbers,
    // the counter starts again and the bar runs down to 0.
    Tap("ButtonSecret");
    Frames(2);
    EXPECT_EQ(Popups(engine->world()), 1);
    Shot("ads_secret_gift");
    EXPECT_EQ(secret.nextSecret.seq, 3);
    EXPECT_EQ(secret.textCount->text(), "0/5");
    EXPECT_EQ(engine::Preferences::Instance().GetInt("AdViewCount_1"), 0);
    ASSERT_FALSE(AnalyticsLines().empty());
    EXPECT_EQ(AnalyticsLines().back(), R"({"event":"get_secret","params":{"season":1,"level":2}})");
    Seconds(0.7);
    EXPECT_FLOAT_EQ(secret.imageProgress->fillAmount(), 0);
    EXPECT_FALSE(secret.goEffectFullSecret->activeSelf());
    EXPECT_EQ(game::DBManager().GetUserSecretLevelWithSecretSeason(1), 2);
}

TEST_F(AdsTest, TheButtonExplainsTheSeriesUntilFullAndItsGalleryButtonShowsHeldGifts) {
    Boot();
    Tap("ButtonSecret");
    Frames(2);
    auto infos = engine->world().FindObjectsOfType<game::SecretViewController>();
    ASSERT_EQ(infos.size(), 1u);
    // The gallery button opens the held gifts (the catalog's bundles are always held).
    infos[0]->OnPressSecretGalleryButton();
    Frames(2);
    EXPECT_TRUE(engine->world().FindObjectsOfType<game::SecretViewController>().empty());
    EXPECT_EQ(engine->world().FindObjectsOfType<game::SecretGalleryViewController>().size(), 1u);
}

TEST_F(AdsTest, WithEveryGiftHeldTheCounterSaysClearAndViewsAreIgnored) {
    Boot();
    game::DBManager db;
    for (game::Secret next = db.GetUserNextSecret(1); next.seq != 0; next = db.GetUserNextSecret(1))
        db.InsertSecret(next.seq);
    Restart();
    DismissAlerts();  // the second start's review prompt
    EXPECT_EQ(Secret().textCount->text(), "CLEAR");
    Secret().AdViewComplete();
    EXPECT_EQ(Secret().adViewCount, 0);
    Tap("ButtonSecret");
    Frames(2);
    EXPECT_EQ(engine->world().FindObjectsOfType<game::SecretViewController>().size(), 1u);
}

TEST_F(AdsTest, ReviewPromptOnTheSecondFifthAndTenthStartAndNeverAfterOk) {
    auto& prefs = engine::Preferences::Instance();
    Boot();
    const std::string text = engine::Localization::Instance().Get("Texts.RequestReviewGooglePlay");
    EXPECT_EQ(prefs.GetInt("AppOpenCount"), 1);
    EXPECT_NE(AlertText(), text);
    // The screen's start again and again (the prompt's rule alone, cancelled each time).
    std::vector<int> promptedAt;
    for (int start = 2; start <= 12; ++start) {
        DismissAlerts();
        Main().CheckReviewPrompt();
        Frames(1);
        if (AlertText() == text) promptedAt.push_back(start);
    }
    EXPECT_EQ(promptedAt, (std::vector<int>{2, 5, 10}));
    EXPECT_EQ(prefs.GetInt("isWriteReview"), 1);
    EXPECT_EQ(prefs.GetInt("AppOpenCount"), 10);

    // OK on the second start's prompt: the review flow runs, the count stays for good.
    prefs.DeleteAll();
    prefs.SetInt("AppOpenCount", 1);
    prefs.SetInt("ConsentAnswer", 1);
    Restart();
    ASSERT_EQ(AlertText(), text);
    Shot("ads_review_prompt");
    Tap("AlertView/*/OkButton");
    Frames(5);
    EXPECT_EQ(prefs.GetInt("isWriteReview"), 1);
    EXPECT_EQ(prefs.GetInt("AppOpenCount"), 2);
    auto* review = dynamic_cast<platform::DesktopInAppReview*>(&platform::Services::Get().Review());
    ASSERT_TRUE(review);
    EXPECT_EQ(review->Requests(), 1);
    EXPECT_EQ(review->Launches(), 1);
    Restart();
    EXPECT_EQ(prefs.GetInt("AppOpenCount"), 2);
    EXPECT_EQ(Alerts(), 0);
}

}  // namespace
}  // namespace ads_test
