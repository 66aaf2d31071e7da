#pragma once
// The advertising SDK: start-up, the four advert formats (banner view, rewarded, interstitial,
// app-open), their events and the application foreground/background notifier. Every event goes
// through Raise(), which honours the main-thread setting.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class MainThreadQueue;

struct AdInitializationStatus {
    bool ready = false;
    std::string description;
};

enum class AdFormat { Banner, Rewarded, Interstitial, AppOpen };
const char* AdFormatName(AdFormat format);

enum class AppState { Foreground, Background };

// Where a banner view sits on the screen.
enum class AdPosition { Top, Bottom };

// Banner size in density-independent pixels.
struct AdSize {
    int width = 320;
    int height = 50;
    static AdSize Banner() { return {320, 50}; }
};

// An ad request; empty ones are all the game sends.
struct AdRequest {};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

struct AdValue {
    long long valueMicros = 0;
    std::string currencyCode;
};

// The six events of a full-screen advert. Unset handlers are skipped.
struct FullScreenAdEvents {
    std::function<void()> onAdFullScreenContentOpened;
    std::function<void()> onAdFullScreenContentClosed;
    std::function<void()> onAdImpressionRecorded;
    std::function<void()> onAdClicked;
    std::function<void(const AdError&)> onAdFullScreenContentFailed;
    std::function<void(const AdValue&)> onAdPaid;
};

// A loaded rewarded, interstitial or app-open advert.
class FullScreenAd {
  public:
    virtual ~FullScreenAd() = default;
    virtual AdFormat Format() const = 0;
    // False once shown, destroyed, or when the SDK would refuse to show it.
    virtual bool CanShowAd() const = 0;
    // `onReward` is called only by a rewarded advert, once, when it was watched to the end.
    virtual void Show(std::function<void(const AdReward&)> onReward = {}) = 0;
    virtual void Destroy() = 0;
    FullScreenAdEvents events;
};
using FullScreenAdPtr = std::shared_ptr<FullScreenAd>;

struct BannerEvents {
    std::function<void()> onBannerAdLoaded;
    std::function<void(const AdError&)> onBannerAdLoadFailed;
    std::function<void(const AdValue&)> onAdPaid;
    std::function<void()> onAdImpressionRecorded;
    std::function<void()> onAdClicked;
    std::function<void()> onAdFullScreenContentOpened;
    std::function<void()> onAdFullScreenContentClosed;
};

class BannerView {
  public:
    virtual ~BannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    BannerEvents events;
};
using BannerViewPtr = std::shared_ptr<BannerView>;

using FullScreenAdLoaded = std::function<void(FullScreenAdPtr ad, std::optional<AdError> error)>;

class AdvertisingSdk {
  public:
    virtual ~AdvertisingSdk() = default;
    // Prepares the SDK's event dispatcher; call once before anything else.
    virtual void InitializeEventDispatcher() = 0;
    // With true, every SDK event (including Initialize's completion) is delivered on the main
    // thread through the queue; with false it runs wherever the SDK raises it.
    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
    virtual void Initialize(std::function<void(AdInitializationStatus)> done) = 0;
    virtual bool IsInitialized() const = 0;
    // Delivers an SDK event to the game according to the main-thread setting.
    virtual void Raise(std::function<void()> event) = 0;

    // The advert units. An SDK without them (a start-up-only fake) loads nothing: banners are
    // not created and every load answers an error.
    // iOS pauses the app while a full-screen advert shows; elsewhere this does nothing.
    virtual void SetiOSAppPauseOnBackground(bool /*pause*/) {}
    // The SDK's own test unit of a format, used while adverts are not live.
    virtual std::string TestUnitId(AdFormat format) const;
    virtual BannerViewPtr CreateBannerView(const std::string& unitId, AdSize size,
                                           AdPosition position);
    // Loads a rewarded, interstitial or app-open advert; `done` gets the advert or an error.
    virtual void Load(AdFormat format, const std::string& unitId, const AdRequest& request,
                      FullScreenAdLoaded done);

    // The application-state notifier: listeners hear every foreground and background change,
    // delivered through Raise().
    using AppStateListener = std::function<void(AppState)>;
    int AddAppStateListener(AppStateListener listener);
    void RemoveAppStateListener(int id);
    // The host (the window or the OS bridge) reports a change of the application's state.
    void ReportAppState(AppState state);

  private:
    std::map<int, AppStateListener> appStateListeners_;
    int nextListener_ = 1;
};

// How the desktop test adverts load: every failure path a phone can meet is reachable.
enum class DesktopAdFill {
    Fill,      // loads after a short delay
    NoFill,    // every load fails with "No fill."
    Slow,      // loads after several seconds
    FailShow,  // loads, but showing a full-screen advert fails
};
std::optional<DesktopAdFill> ParseDesktopAdFill(std::string_view text);

// What the desktop SDK has on screen, for the layer that draws it over the game.
struct DesktopBannerState {
    bool visible = false;
    AdSize size;
    AdPosition position = AdPosition::Top;
};
struct DesktopFullScreenState {
    AdFormat format = AdFormat::Interstitial;
    double shownAt = 0;       // clock time when it appeared
    double watchSeconds = 0;  // a rewarded advert's length; 0 for the others
    bool rewardEarned = false;
};

// Desktop: no network. Test adverts load after a delay set by the fill mode; banners are the
// standard strip drawn by the game over its top edge; full-screen adverts are drawn by the game
// over everything until their close button (CloseFullScreen) is pressed. A rewarded advert pays
// its reward when it has been on screen for REWARDED_SECONDS; closing earlier pays nothing.
class DesktopAdvertisingSdk final : public AdvertisingSdk {
  public:
    static constexpr double FILL_SECONDS = 0.3;
    static constexpr double SLOW_SECONDS = 6.0;
    static constexpr double REWARDED_SECONDS = 5.0;

    explicit DesktopAdvertisingSdk(MainThreadQueue& queue,
                                   DesktopAdFill fill = DesktopAdFill::Fill);
    ~DesktopAdvertisingSdk() override;
    void InitializeEventDispatcher() override { dispatcherReady_ = true; }
    void SetRaiseAdEventsOnMainThread(bool onMainThread) override { onMainThread_ = onMainThread; }
    void Initialize(std::function<void(AdInitializationStatus)> done) override;
    bool IsInitialized() const override { return initialized_; }
    void Raise(std::function<void()> event) override;
    void SetiOSAppPauseOnBackground(bool pause) override { iosPause_ = pause; }
    std::string TestUnitId(AdFormat format) const override;
    BannerViewPtr CreateBannerView(const std::string& unitId, AdSize size,
                                   AdPosition position) override;
    void Load(AdFormat format, const std::string& unitId, const AdRequest& request,
              FullScreenAdLoaded done) override;

    void SetFill(DesktopAdFill fill) { fill_ = fill; }
    DesktopAdFill Fill() const { return fill_; }

    // The banner on screen (the last one shown and not hidden or destroyed), if any.
    std::optional<DesktopBannerState> Banner() const;
    // The full-screen advert on screen, if any.
    std::optional<DesktopFullScreenState> FullScreen() const;
    // The player pressed the full-screen advert's close button.
    void CloseFullScreen();
    // The player tapped the advert itself.
    void ClickFullScreen();

    int InitializeCalls() const { return initializeCalls_; }
    bool RaisesOnMainThread() const { return onMainThread_; }
    int LoadRequests(AdFormat format) const;
    int ShowCalls(AdFormat format) const;

    class TestBanner;
    class TestFullScreen;

  private:
    friend class TestBanner;
    friend class TestFullScreen;
    // Runs `task` on the first frame at or after `seconds` from now.
    void After(double seconds, std::function<void()> task);
    double Now() const;
    double LoadDelay() const;
    void Tick();

    MainThreadQueue& queue_;
    DesktopAdFill fill_;
    bool dispatcherReady_ = false;
    bool onMainThread_ = false;
    bool initialized_ = false;
    bool iosPause_ = false;
    int initializeCalls_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::multimap<double, std::function<void()>> timers_;
    bool ticking_ = false;
    std::map<AdFormat, int> loads_, shows_;
    std::weak_ptr<TestBanner> shownBanner_;
    std::shared_ptr<TestFullScreen> shownFullScreen_;
    std::function<void(const AdReward&)> pendingReward_;
};

}  // namespace platform
