#pragma once
// Every advert of the dress-up screen: the top banner, the two rewarded units (GIF recording and
// advert items), the two interstitials (screen start, slot save) and the app-open advert.
// Callers ask for an advert and go on; rewards come back through callbacks on the main thread.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/cat/Multicast.h"
#include "platform/AdvertisingSdk.h"

namespace engine {
class GameObject;
}

namespace game {

class AdsManager : public engine::Component {
  public:
    using ItemComplete = std::function<void()>;
    using Clock = std::chrono::system_clock;

    // The dress-up screen root; parent of the "Texts.LoadAd" alert.
    engine::GameObject* mainCanvas = nullptr;
    // Raised after the matching reward was paid.
    Multicast<> onGIFComplete;
    Multicast<> onItemComplete;

    // The unit identifiers, one per unit and platform; this build uses the android ones.
    std::string androidBannerId, iOSBannerId, androidGifId, iOSGifId, androidItemId, iOSItemId;
    std::string androidAppStartId, iOSAppStartId, androidSaveSlotId, iOSSaveSlotId;
    std::string androidAppOpenId, iOSAppOpenId;
    // The test units used while adverts are not live; empty: the SDK's own test unit.
    std::string testBannerId, testRewardedId, testInterstitialId, testAppOpenId;
    // True selects the identifiers above, false the test units (the settings asset's IsAdLive).
    bool isAdLive = false;

    // The loaded units; empty until a load succeeds and again after use.
    platform::BannerViewPtr bannerView;
    platform::FullScreenAdPtr gifAd, itemAd, appStartAd, saveSlotAd, appOpenAd;

    static constexpr platform::AdSize bannerAdSize{320, 50};
    static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};
    Clock::time_point appOpenExpireTime{};
    bool isLockAppOpen = false;
    bool isOnceLockAppOpen = false;

    // Raised with true when a banner has loaded, false when it is destroyed.
    static Multicast<bool>& OnLoadedBanner();

    // The screen's advert manager, or null on a screen without one.
    static AdsManager* Find(const engine::GameObject* anyObjectOfTheScreen);

    // Shows the GIF rewarded advert; without one ready, the "Texts.LoadAd" alert and a reload.
    void WatchVideoWithGIF();
    // Shows the item rewarded advert; `onComplete` runs once when the reward is earned, also
    // when the screen was left meanwhile (so it must hold what it needs, not the screen).
    void WatchVideoWithGetItem(ItemComplete onComplete);
    // The advert item's whole reward: the item is recorded as earned (also when the screen is
    // gone by the time the reward arrives), then `afterStored` runs (the "Got it!" alert), once.
    void WatchVideoWithGetAdItem(int catPartsItemSeq, ItemComplete afterStored);
    // Interstitials: shown when ready, else requested for next time; never waited for.
    void WatchAdWithSaveSlot();
    void WatchAdWithAppStart();
    // The app-open advert if available; on every foreground event.
    void WatchAdWithAppOpen();

    void RequestBanner();
    void RequestGIFVideo();
    void RequestItemVideo();
    void RequestSaveSlot();
    void RequestAppStart();
    void RequestAppOpen();

    bool IsAppOpenAdAvailable() const;
    void SetLockAppOpen(bool lock) { isLockAppOpen = lock; }
    void UpdateBanner() { RequestBanner(); }
    void ActiveBanner(bool active);
    void DestroyBanner();
    // The banner's 50 density-independent pixels in canvas units.
    static float GetBannerHeight(engine::Vec2 canvasSize);
    static float GetBannerHeight(float canvasHeight, float dpi, float screenHeightPixels);
    void HandleAppStateChanged(platform::AppState state);

    // False before the consent was answered or while it forbids adverts (the SDK is then not
    // started): nothing is requested.
    static bool MayRequestAds();
    // Local time; tests move it.
    static inline std::function<Clock::time_point()> Now = [] { return Clock::now(); };

    // Picks the unit identifiers from the packaged settings (and the live switch).
    void ApplyUnitSettings();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    std::string UnitId(const std::string& live, platform::AdFormat format,
                       const std::string& test) const;
    void LoadFullScreen(platform::FullScreenAdPtr AdsManager::*field, platform::AdFormat format,
                        const std::string& unitId, void (AdsManager::*request)());
    void SubscribeFullScreenHandlers(platform::FullScreenAd& ad, void (AdsManager::*request)(),
                                     platform::FullScreenAdPtr AdsManager::*field);
    void SubscribeAppOpenHandlers(platform::FullScreenAd& ad);
    bool ShowRewarded(platform::FullScreenAdPtr& ad, std::function<void()> onReward);
    void ShowLoadAdAlert();
    void PayItemReward(ItemComplete onComplete);
    void PayGifReward();

    int appStateListener_ = 0;
    int focusHook_ = 0;
    // The window's state last told to the SDK: a restore also brings the focus back, and that
    // is one return to the app, not two.
    platform::AppState windowState_ = platform::AppState::Foreground;
    void ReportWindowState(platform::AppState state);
};

}  // namespace game
