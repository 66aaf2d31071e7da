/*
 * Loads, shows and reloads the screen's adverts: a banner, rewarded videos, interstitials and an
 * app-open advert for returns to the foreground. Each full-screen advert sits in a field of its
 * own; a Request method empties the field and loads anew, and a Watch method shows what the field
 * holds or asks for another. Closing an advert starts the next load. SDK callbacks hold a weak
 * reference and look the manager up again, because an answer can come after the screen is gone;
 * earned rewards are paid even then. Two lock flags, set when a rewarded or interstitial advert
 * opens, keep an app-open advert from following it.
 */
#include "game/ads/AdsManager.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <utility>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Screen.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/ads/AdController.h"
#include "game/catalog/DBManager.h"
#include "game/popup/AlertViewController.h"
#include "game/shell/GameManager.h"
#include "game/shell/StoreWriteGuard.h"
#include "platform/Services.h"

namespace game {

namespace {

using platform::AdFormat;

platform::AdvertisingSdk& Sdk() {
    return platform::Services::Get().Ads();
}

void LogViewAd(const char* kind) {
    platform::Services::Get().Analytics().LogEvent("view_ad", {{"kind", std::string(kind)}});
}

}  // namespace

Multicast<bool>& AdsManager::OnLoadedBanner() {
    // Its first subscriber does nothing, so raising it never finds it empty.
    static Multicast<bool> broadcast = [] {
        Multicast<bool> m;
        m.Subscribe(nullptr, [](bool) {});
        return m;
    }();
    return broadcast;
}

AdsManager* AdsManager::Find(const engine::GameObject* anyObjectOfTheScreen) {
    if (!anyObjectOfTheScreen) return nullptr;
    auto all = anyObjectOfTheScreen->world().FindObjectsOfType<AdsManager>(true);
    return all.empty() ? nullptr : all.front();
}

// Checked before each load and again before each show, since the answer can change in between. A
// load skipped for this reason is not retried by itself; it takes another Request or Watch call.
bool AdsManager::MayRequestAds() {
    auto& services = platform::Services::Get();
    return services.Ads().IsInitialized() && services.Consent().CanRequestAds();
}

// isAdLive is settled first, so a missing or broken AdUnits asset still leaves it set and only the
// ids keep their earlier values. The Request methods read these fields at the moment they load, so
// this has to run before them to have an effect.
void AdsManager::ApplyUnitSettings() {
    if (GameManager* gm = GameManager::Instance())
        isAdLive = gm->DressUpSettings().IsAdLive();
    else
        isAdLive = DressUpSettings::LoadPackaged().IsAdLive();
    auto text = engine::Paths::ReadTextAsset("Settings/AdUnits");
    if (!text) {
        engine::log::Error("ads: Settings/AdUnits missing: live adverts have no units");
        return;
    }
    // The last argument turns parse exceptions off: bad JSON comes back as a discarded value,
    // which the next test catches.
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::log::Error("ads: Settings/AdUnits is not a JSON object");
        return;
    }
    // A key that is absent or not a string leaves its field as it was.
    auto read = [&doc](const char* key, std::string& field) {
        auto it = doc.find(key);
        if (it != doc.end() && it->is_string()) field = it->get<std::string>();
    };
    read("androidBannerId", androidBannerId);
    read("iOSBannerId", iOSBannerId);
    read("androidGifId", androidGifId);
    read("iOSGifId", iOSGifId);
    read("androidItemId", androidItemId);
    read("iOSItemId", iOSItemId);
    read("androidAppStartId", androidAppStartId);
    read("iOSAppStartId", iOSAppStartId);
    read("androidSaveSlotId", androidSaveSlotId);
    read("iOSSaveSlotId", iOSSaveSlotId);
    read("androidAppOpenId", androidAppOpenId);
    read("iOSAppOpenId", iOSAppOpenId);
    read("testBannerId", testBannerId);
    read("testRewardedId", testRewardedId);
    read("testInterstitialId", testInterstitialId);
    read("testAppOpenId", testAppOpenId);
}

std::string AdsManager::UnitId(const std::string& live, AdFormat format,
                               const std::string& test) const {
    // In live mode the test id is not looked at. Otherwise a configured test id wins, and the
    // SDK's own one for the format fills in when it is empty.
    if (isAdLive) return live;
    return test.empty() ? Sdk().TestUnitId(format) : test;
}

// ---------------------------------------------------------------- lifetime

void AdsManager::Awake() {
    auto& sdk = Sdk();
    sdk.SetiOSAppPauseOnBackground(true);
    engine::Weak<AdsManager> self(this);
    appStateListener_ = sdk.AddAppStateListener([self](platform::AppState state) {
        if (AdsManager* m = self.Get()) m->HandleAppStateChanged(state);
    });
    // Leaving the window and coming back is the desktop's background and foreground.
    if (engine::Engine* e = engine::Engine::Current()) {
        focusHook_ = e->AddFocusHook([self](bool focused) {
            if (AdsManager* m = self.Get())
                m->ReportWindowState(focused ? platform::AppState::Foreground
                                             : platform::AppState::Background);
        });
    }
}

// Loaded ahead so that an advert can be ready when it is asked for. The app-start interstitial is
// not among them: WatchAdWithAppStart loads it when it finds none to show.
void AdsManager::Start() {
    RequestBanner();
    RequestAppOpen();
    RequestGIFVideo();
    RequestItemVideo();
    RequestSaveSlot();
}

void AdsManager::OnDestroy() {
    // Neither the SDK nor the engine belongs to the screen, so both registrations are taken back
    // here. An unset focusHook_ means there was no engine to register with in Awake.
    Sdk().RemoveAppStateListener(appStateListener_);
    if (engine::Engine* e = engine::Engine::Current(); e && focusHook_)
        e->RemoveFocusHook(focusHook_);
    // The screen goes with it: its regions are not told (they may be gone already).
    if (bannerView) {
        bannerView->Destroy();
        bannerView.reset();
    }
}

void AdsManager::OnApplicationPause(bool paused) {
    // The window is the desktop's application: its minimise, restore and focus reach the SDK's
    // notifier the way the OS's do on a phone.
    ReportWindowState(paused ? platform::AppState::Background : platform::AppState::Foreground);
}

void AdsManager::ReportWindowState(platform::AppState state) {
    // One minimise can arrive twice, as a pause and as a lost focus. Passing on only changes makes
    // one return to the window a single Foreground, and so at most one app-open advert.
    if (state == windowState_) return;
    windowState_ = state;
    Sdk().ReportAppState(state);
}

// ---------------------------------------------------------------- full-screen units

void AdsManager::LoadFullScreen(platform::FullScreenAdPtr AdsManager::*field, AdFormat format,
                                const std::string& unitId, void (AdsManager::*request)()) {
    // The field is emptied before the permission test, so without permission it ends up empty
    // instead of keeping the old advert.
    if (auto& held = this->*field) {
        held->Destroy();
        held.reset();
    }
    if (!MayRequestAds()) return;
    engine::Weak<AdsManager> self(this);
    Sdk().Load(format, unitId, platform::AdRequest{},
               [self, field, request](platform::FullScreenAdPtr ad,
                                      std::optional<platform::AdError> error) {
                   AdsManager* m = self.Get();
                   // An advert that arrives after the screen has gone, or along with an error, is
                   // destroyed here because no field will hold it. A failed load is not repeated;
                   // the field stays empty until the next request.
                   if (!m || !ad || error) {
                       if (ad) ad->Destroy();
                       return;
                   }
                   // A request does not cancel an earlier one, so two loads can overlap. The later
                   // answer takes the field and the advert it replaces is destroyed.
                   if (auto& old = m->*field) old->Destroy();
                   m->*field = ad;
                   m->SubscribeFullScreenHandlers(*ad, request, field);
               });
}

void AdsManager::SubscribeFullScreenHandlers(platform::FullScreenAd& ad,
                                             void (AdsManager::*request)(),
                                             platform::FullScreenAdPtr AdsManager::*field) {
    engine::Weak<AdsManager> self(this);
    ad.events.onAdFullScreenContentOpened = [self] {
        // isLockAppOpen covers the time the advert is on screen. isOnceLockAppOpen outlasts it, to
        // use up a return to the foreground that the advert itself may have caused;
        // WatchAdWithAppOpen clears it.
        if (AdsManager* m = self.Get()) {
            m->isLockAppOpen = true;
            m->isOnceLockAppOpen = true;
        }
    };
    ad.events.onAdFullScreenContentClosed = [self, request] {
        if (AdsManager* m = self.Get()) {
            m->isLockAppOpen = false;
            (m->*request)();
        }
    };
    // A unit that failed to show is spent: reload it so the next ask finds a fresh one, and
    // tell a player who asked for a rewarded advert, who would otherwise wait for nothing.
    const bool rewarded = ad.Format() == AdFormat::Rewarded;
    ad.events.onAdFullScreenContentFailed = [self, request, field,
                                             rewarded](const platform::AdError& e) {
        engine::log::Infof("ads: advert failed to show: {}", e.message);
        if (AdsManager* m = self.Get()) {
            if (rewarded) m->ShowLoadAdAlert();
            // An empty field means a request has already cleared it, so this failure does not
            // start another load.
            if (m->*field) (m->*request)();
        }
    };
    ad.events.onAdImpressionRecorded = [] {};
    ad.events.onAdClicked = [] {};
    ad.events.onAdPaid = [](const platform::AdValue&) {};
}

void AdsManager::RequestGIFVideo() {
    LoadFullScreen(&AdsManager::gifAd, AdFormat::Rewarded,
                   UnitId(androidGifId, AdFormat::Rewarded, testRewardedId),
                   &AdsManager::RequestGIFVideo);
}

void AdsManager::RequestItemVideo() {
    LoadFullScreen(&AdsManager::itemAd, AdFormat::Rewarded,
                   UnitId(androidItemId, AdFormat::Rewarded, testRewardedId),
                   &AdsManager::RequestItemVideo);
}

void AdsManager::RequestSaveSlot() {
    LoadFullScreen(&AdsManager::saveSlotAd, AdFormat::Interstitial,
                   UnitId(androidSaveSlotId, AdFormat::Interstitial, testInterstitialId),
                   &AdsManager::RequestSaveSlot);
}

void AdsManager::RequestAppStart() {
    LoadFullScreen(&AdsManager::appStartAd, AdFormat::Interstitial,
                   UnitId(androidAppStartId, AdFormat::Interstitial, testInterstitialId),
                   &AdsManager::RequestAppStart);
}

// ---------------------------------------------------------------- rewarded

void AdsManager::ShowLoadAdAlert() {
    engine::GameObject* parent = mainCanvas ? mainCanvas : &gameObject();
    AlertViewController::Show(parent, engine::Localization::Instance().Get("Texts.LoadAd"));
}

// The result says whether an advert was put up, not whether a reward was earned; that comes later
// through onReward. On false the callback is never called, and the callers show the alert and
// reload.
bool AdsManager::ShowRewarded(platform::FullScreenAdPtr& ad, std::function<void()> onReward) {
    // Consent withdrawn since the load (the privacy options): the held advert is not shown.
    if (!MayRequestAds() || !ad || !ad->CanShowAd()) return false;
    // The SDK may call back twice or late; a reward is paid once per advert shown.
    auto paid = std::make_shared<bool>(false);
    // The flag is shared, so copies of this callback see the same one. It is set before onReward
    // runs, so a second call arriving meanwhile pays nothing.
    ad->Show([paid, onReward = std::move(onReward)](const platform::AdReward&) {
        if (*paid) return;
        *paid = true;
        if (onReward) onReward();
    });
    return true;
}

void AdsManager::WatchVideoWithGIF() {
    engine::Weak<AdsManager> self(this);
    const bool shown = ShowRewarded(gifAd, [self] {
        if (AdsManager* m = self.Get()) {
            m->PayGifReward();
            return;
        }
        // The recording it unlocks needs the screen; the view still counts.
        AdController::CountViewWhileAway();
        LogViewAd("gif");
    });
    // The reload serves the next tap. This one is not carried over, so the player has to ask
    // again.
    if (shown) return;
    ShowLoadAdAlert();
    RequestGIFVideo();
}

void AdsManager::PayGifReward() {
    onGIFComplete();
    LogViewAd("gif");
}

void AdsManager::WatchVideoWithGetItem(ItemComplete onComplete) {
    engine::Weak<AdsManager> self(this);
    const bool shown = ShowRewarded(itemAd, [self, onComplete = std::move(onComplete)]() mutable {
        if (AdsManager* m = self.Get()) {
            // Emptying the captured function as it is handed over means the reward can run only
            // once, and whatever it holds is released after the payment.
            m->PayItemReward(std::exchange(onComplete, nullptr));
            return;
        }
        // The caller's reward (the item browser stores the item) still runs: the player
        // watched for it. Its closure must not need the screen.
        engine::log::Info("ads: item reward paid after the screen was left");
        if (auto reward = std::exchange(onComplete, nullptr)) reward();
        AdController::CountViewWhileAway();
        LogViewAd("item");
    });
    if (shown) return;
    ShowLoadAdAlert();
    RequestItemVideo();
}

void AdsManager::PayItemReward(ItemComplete onComplete) {
    // The caller's own reward runs first, so its work is done by the time onItemComplete is
    // raised.
    if (onComplete) onComplete();
    onItemComplete();
    LogViewAd("item");
}

void AdsManager::WatchVideoWithGetAdItem(int catPartsItemSeq, ItemComplete afterStored) {
    // Stored first and whatever became of the screen: the player watched for it. Announced
    // only when stored, and only while the screen that asked is still there.
    auto store = [catPartsItemSeq]() -> bool {
        // This runs inside the SDK's reward callback, so a database exception must end here. It
        // becomes a plain false, and the view is still logged afterwards.
        try {
            // Refused by the storage, the player is told; the item stays locked on screen too.
            return StoreWriteGuard::Run("the earned item",
                                        [&] { DBManager().InsertGetAdItem(catPartsItemSeq); });
        } catch (const std::exception& e) {
            engine::log::Errorf("ads: the earned item {} could not be stored: {}", catPartsItemSeq,
                                e.what());
            return false;
        }
    };
    engine::Weak<AdsManager> self(this);
    const bool shown =
        ShowRewarded(itemAd, [self, store, afterStored = std::move(afterStored)]() mutable {
            const bool stored = store();
            if (AdsManager* m = self.Get()) {
                auto announce = std::exchange(afterStored, nullptr);
                // A failed write skips only the announcement: onItemComplete and the log event
                // still follow, because the advert was watched in full.
                m->PayItemReward([stored, announce] {
                    if (stored && announce) announce();
                });
                return;
            }
            engine::log::Info("ads: item reward recorded after the screen was left");
            AdController::CountViewWhileAway();
            LogViewAd("item");
        });
    if (shown) return;
    ShowLoadAdAlert();
    RequestItemVideo();
}

// ---------------------------------------------------------------- interstitials

void AdsManager::WatchAdWithSaveSlot() {
    // A miss is silent, with no alert as for the rewarded videos. It only starts a load, so an
    // advert may show at the next call, not at this one.
    if (MayRequestAds() && saveSlotAd && saveSlotAd->CanShowAd()) {
        saveSlotAd->Show();
        return;
    }
    RequestSaveSlot();
}

void AdsManager::WatchAdWithAppStart() {
    if (MayRequestAds() && appStartAd && appStartAd->CanShowAd()) {
        appStartAd->Show();
        return;
    }
    RequestAppStart();
}

// ---------------------------------------------------------------- app-open

void AdsManager::RequestAppOpen() {
    if (appOpenAd) {
        appOpenAd->Destroy();
        appOpenAd.reset();
    }
    if (!MayRequestAds()) return;
    engine::Weak<AdsManager> self(this);
    Sdk().Load(AdFormat::AppOpen, UnitId(androidAppOpenId, AdFormat::AppOpen, testAppOpenId),
               platform::AdRequest{},
               [self](platform::FullScreenAdPtr ad, std::optional<platform::AdError> error) {
                   if (error) {
                       engine::log::Info("ads Load :" + error->message);
                       return;
                   }
                   AdsManager* m = self.Get();
                   if (!ad || !m) return;
                   if (m->appOpenAd) m->appOpenAd->Destroy();
                   m->appOpenAd = ad;
                   // The lifetime counts from the advert's arrival, not from the request, so a
                   // slow load does not shorten it.
                   m->appOpenExpireTime = Now() + APPOPEN_TIMEOUT;
                   m->SubscribeAppOpenHandlers(*ad);
               });
}

void AdsManager::SubscribeAppOpenHandlers(platform::FullScreenAd& ad) {
    engine::Weak<AdsManager> self(this);
    // Shared by the closed and failed handlers, since the advert is spent in both cases. The
    // manager is looked up when the handler runs, not when it is set.
    auto dropAndReload = [self] {
        if (AdsManager* m = self.Get()) {
            if (m->appOpenAd) m->appOpenAd->Destroy();
            m->appOpenAd.reset();
            m->RequestAppOpen();
        }
    };
    // The banner is only hidden while the app-open advert covers the screen; the closed handler
    // below shows it again.
    ad.events.onAdFullScreenContentOpened = [self] {
        if (AdsManager* m = self.Get()) m->ActiveBanner(false);
    };
    ad.events.onAdFullScreenContentClosed = [self, dropAndReload] {
        dropAndReload();
        if (AdsManager* m = self.Get()) m->ActiveBanner(true);
    };
    ad.events.onAdFullScreenContentFailed = [dropAndReload](const platform::AdError&) {
        dropAndReload();
    };
    ad.events.onAdImpressionRecorded = [] {};
    ad.events.onAdClicked = [] {};
    ad.events.onAdPaid = [](const platform::AdValue&) {};
}

bool AdsManager::IsAppOpenAdAvailable() const {
    // The time test is strict: at exactly appOpenExpireTime the advert already counts as expired.
    return !isLockAppOpen && appOpenAd && appOpenAd->CanShowAd() && Now() < appOpenExpireTime;
}

void AdsManager::HandleAppStateChanged(platform::AppState state) {
    if (state == platform::AppState::Foreground) WatchAdWithAppOpen();
}

void AdsManager::WatchAdWithAppOpen() {
    // An expired advert also lands here: the request destroys it and loads another. This return to
    // the foreground shows nothing, but a later one can.
    if (!IsAppOpenAdAvailable()) {
        RequestAppOpen();
        return;
    }
    if (!isOnceLockAppOpen) {
        if (MayRequestAds()) appOpenAd->Show();
        return;
    }
    // Say a rewarded video was opened earlier: the first return with an app-open advert available
    // only clears the flag, and the second one shows the advert.
    isOnceLockAppOpen = false;
}

// ---------------------------------------------------------------- banner

void AdsManager::RequestBanner() {
    DestroyBanner();
    if (!MayRequestAds()) return;
    bannerView = Sdk().CreateBannerView(UnitId(androidBannerId, AdFormat::Banner, testBannerId),
                                        bannerAdSize, platform::AdPosition::Top);
    if (!bannerView) return;
    // The handler is stored in the view itself, so a shared pointer in it would keep the view
    // alive through its own callback.
    const std::weak_ptr<platform::BannerView> view = bannerView;
    engine::Weak<AdsManager> self(this);
    bannerView->events.onBannerAdLoaded = [self, view] {
        AdsManager* m = self.Get();
        // A banner replaced or destroyed in the meantime moves nothing.
        if (!m || m->bannerView != view.lock()) return;
        OnLoadedBanner()(true);
    };
    bannerView->events.onBannerAdLoadFailed = [](const platform::AdError&) {};
    bannerView->events.onAdPaid = [](const platform::AdValue&) {};
    bannerView->events.onAdImpressionRecorded = [] {};
    bannerView->events.onAdClicked = [] {};
    bannerView->events.onAdFullScreenContentOpened = [] {};
    bannerView->events.onAdFullScreenContentClosed = [] {};
    // Loading comes last, with the handlers already in place, so that even an immediate answer
    // reaches them.
    bannerView->LoadAd(platform::AdRequest{});
}

void AdsManager::ActiveBanner(bool active) {
    if (!bannerView) return;
    if (active)
        bannerView->Show();
    else
        bannerView->Hide();
}

void AdsManager::DestroyBanner() {
    if (bannerView) {
        bannerView->Destroy();
        bannerView.reset();
    }
    // Sent even when no banner was held. As RequestBanner starts here, subscribers first get false
    // and then true once the new banner has loaded.
    OnLoadedBanner()(false);
}

float AdsManager::GetBannerHeight(engine::Vec2 canvasSize) {
    return GetBannerHeight(canvasSize.y, engine::Screen::dpi(),
                           static_cast<float>(engine::Screen::height()));
}

// Turns the banner's height, in units of one pixel at 160 dpi, into canvas units. For a canvas
// 1920 high on a screen of 1920 pixels at 320 dpi: 1920 * 320 / 1920 / 160 = 2, so a banner height
// of 50 takes 100 canvas units. A screen height of zero or less gives 0 and avoids the division.
float AdsManager::GetBannerHeight(float canvasHeight, float dpi, float screenHeightPixels) {
    if (screenHeightPixels <= 0) return 0;
    float h = canvasHeight * dpi;
    h = h / screenHeightPixels;
    h = h / 160.0f;
    return h * static_cast<float>(bannerAdSize.height);
}

}  // namespace game
