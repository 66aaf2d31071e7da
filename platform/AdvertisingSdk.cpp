/*
 * Simulates an advert SDK with a map of timers and the main-thread queue, and gives the base
 * interface inert defaults. Loads and reward watching go through After, which files a task under
 * its due time; Tick runs what is due and posts itself again while tasks remain. Those tasks
 * update the SDK's state and report through Raise. Banners and adverts hold a plain reference to
 * the SDK, so they share the alive_ flag, which the destructor clears.
 */
#include "platform/AdvertisingSdk.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "platform/MainThreadQueue.h"

namespace platform {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::AppOpen:
            return "app-open";
    }
    return "?";
}

std::optional<DesktopAdFill> ParseDesktopAdFill(std::string_view text) {
    if (text == "fill") return DesktopAdFill::Fill;
    if (text == "nofill") return DesktopAdFill::NoFill;
    if (text == "slow") return DesktopAdFill::Slow;
    if (text == "fail-show") return DesktopAdFill::FailShow;
    // The match is exact and case-sensitive, so "Fill" gives no value.
    return std::nullopt;
}

// ---------------------------------------------------------------- the interface's defaults

std::string AdvertisingSdk::TestUnitId(AdFormat) const {
    return {};
}

BannerViewPtr AdvertisingSdk::CreateBannerView(const std::string&, AdSize, AdPosition) {
    return nullptr;
}

void AdvertisingSdk::Load(AdFormat, const std::string&, const AdRequest&, FullScreenAdLoaded done) {
    // The refusal also goes through Raise, so it follows the same main-thread setting as other
    // events.
    Raise([done = std::move(done)] {
        if (done) done(nullptr, AdError{0, "This SDK has no advert units."});
    });
}

int AdvertisingSdk::AddAppStateListener(AppStateListener listener) {
    // Ids count up from 1 and are not reused, so removing an old id cannot hit a newer listener.
    const int id = nextListener_++;
    appStateListeners_[id] = std::move(listener);
    return id;
}

void AdvertisingSdk::RemoveAppStateListener(int id) {
    appStateListeners_.erase(id);
}

void AdvertisingSdk::ReportAppState(AppState state) {
    for (auto& [id, listener] : appStateListeners_) {
        // The event carries its own copy, so a listener removed while a delivery is queued still
        // hears that change.
        auto l = listener;
        Raise([l, state] {
            if (l) l(state);
        });
    }
}

// ---------------------------------------------------------------- banner

class DesktopAdvertisingSdk::TestBanner final : public BannerView,
                                                public std::enable_shared_from_this<TestBanner> {
  public:
    TestBanner(DesktopAdvertisingSdk& sdk, AdSize size, AdPosition position)
        : sdk_(sdk), alive_(sdk.alive_), size_(size), position_(position) {}

    void LoadAd(const AdRequest&) override {
        if (destroyed_) return;
        ++sdk_.loads_[AdFormat::Banner];
        // The timer holds only a weak pointer, so a pending load does not keep a dropped view
        // alive.
        std::weak_ptr<TestBanner> self = shared_from_this();
        sdk_.After(sdk_.LoadDelay(), [self] {
            auto b = self.lock();
            if (!b || b->destroyed_) return;
            // The fill mode is read again here: a change during the wait alters the outcome but
            // not the delay, which was fixed at the request.
            if (b->sdk_.fill_ == DesktopAdFill::NoFill) {
                b->sdk_.Raise([b] {
                    if (b->events.onBannerAdLoadFailed)
                        b->events.onBannerAdLoadFailed(AdError{3, "No fill."});
                });
                return;
            }
            // Set for a hidden view too, so that a later Show can put it on screen.
            b->loaded_ = true;
            // A banner view appears as soon as it has something to show.
            if (!b->hidden_) b->sdk_.shownBanner_ = b;
            b->sdk_.Raise([b] {
                if (b->events.onBannerAdLoaded) b->events.onBannerAdLoaded();
                if (b->events.onAdImpressionRecorded) b->events.onAdImpressionRecorded();
            });
        });
    }
    void Show() override {
        hidden_ = false;
        // Before the load finishes, Show only clears hidden_ and the load fills the slot. There is
        // one slot, so showing this view displaces another.
        if (*alive_ && loaded_ && !destroyed_) sdk_.shownBanner_ = weak_from_this();
    }
    void Hide() override {
        hidden_ = true;
        // Only the view in the slot may empty it, or hiding one banner would remove its successor.
        // The flag is tested first because Shown() reads the SDK.
        if (*alive_ && Shown()) sdk_.shownBanner_.reset();
    }
    void Destroy() override {
        if (destroyed_) return;
        // Also stops a load still waiting in the timers, which checks this flag before it reports.
        destroyed_ = true;
        if (*alive_ && Shown()) sdk_.shownBanner_.reset();
    }
    DesktopBannerState State() const { return {true, size_, position_}; }

  private:
    bool Shown() const { return sdk_.shownBanner_.lock().get() == this; }
    DesktopAdvertisingSdk& sdk_;
    std::shared_ptr<bool> alive_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false, hidden_ = false, destroyed_ = false;
};

// ---------------------------------------------------------------- full-screen adverts

class DesktopAdvertisingSdk::TestFullScreen final
    : public FullScreenAd,
      public std::enable_shared_from_this<TestFullScreen> {
  public:
    TestFullScreen(DesktopAdvertisingSdk& sdk, AdFormat format)
        : sdk_(sdk), alive_(sdk.alive_), format_(format) {}

    AdFormat Format() const override { return format_; }
    bool CanShowAd() const override { return !shown_ && !destroyed_; }

    void Show(std::function<void(const AdReward&)> onReward) override {
        if (!*alive_) return;
        // Counts refused calls as well.
        ++sdk_.shows_[format_];
        auto self = shared_from_this();
        // A used or destroyed advert gets code 1 even if another is showing. A refusal leaves
        // shown_ untouched, so an unused advert can be tried again later.
        if (!CanShowAd() || sdk_.shownFullScreen_ || sdk_.fill_ == DesktopAdFill::FailShow) {
            const AdError error = !CanShowAd() ? AdError{1, "The ad has already been shown."}
                                  : sdk_.shownFullScreen_
                                      ? AdError{2, "Another full-screen ad is showing."}
                                      : AdError{3, "The ad failed to show (desktop fail-show)."};
            sdk_.Raise([self, error] {
                if (self->events.onAdFullScreenContentFailed)
                    self->events.onAdFullScreenContentFailed(error);
            });
            return;
        }
        // The state is complete before the opened event is raised, because without the main-thread
        // setting the handler runs inside this call and may query or close the advert.
        shown_ = true;
        shownAt_ = sdk_.Now();
        sdk_.shownFullScreen_ = self;
        if (format_ == AdFormat::Rewarded) {
            sdk_.pendingReward_ = std::move(onReward);
            std::weak_ptr<TestFullScreen> weak = self;
            sdk_.After(REWARDED_SECONDS, [weak] {
                auto ad = weak.lock();
                // Closing empties shownFullScreen_, so an advert closed after 3 seconds fails this
                // test when its timer fires at 5 and pays nothing.
                if (!ad || ad->sdk_.shownFullScreen_ != ad || ad->rewardEarned_) return;
                ad->rewardEarned_ = true;
                // The exchange empties the slot, so the callback can be handed out only once.
                auto reward = std::exchange(ad->sdk_.pendingReward_, nullptr);
                ad->sdk_.Raise([reward = std::move(reward)] {
                    if (reward) reward(AdReward{"reward", 1});
                });
            });
        }
        sdk_.Raise([self] {
            if (self->events.onAdFullScreenContentOpened)
                self->events.onAdFullScreenContentOpened();
            if (self->events.onAdImpressionRecorded) self->events.onAdImpressionRecorded();
        });
    }
    // Only bars later shows; an advert already on screen stays until CloseFullScreen.
    void Destroy() override { destroyed_ = true; }

    void Close() {
        auto self = shared_from_this();
        // Cleared before the event: a handler called directly may show another rewarded advert,
        // whose new callback must not be wiped.
        sdk_.pendingReward_ = nullptr;
        sdk_.Raise([self] {
            if (self->events.onAdFullScreenContentClosed)
                self->events.onAdFullScreenContentClosed();
        });
    }
    void Click() {
        auto self = shared_from_this();
        sdk_.Raise([self] {
            if (self->events.onAdClicked) self->events.onAdClicked();
        });
    }
    DesktopFullScreenState State() const {
        return {format_, shownAt_, format_ == AdFormat::Rewarded ? REWARDED_SECONDS : 0,
                rewardEarned_};
    }

  private:
    DesktopAdvertisingSdk& sdk_;
    std::shared_ptr<bool> alive_;
    AdFormat format_;
    bool shown_ = false, destroyed_ = false, rewardEarned_ = false;
    double shownAt_ = 0;
};

// ---------------------------------------------------------------- the SDK

DesktopAdvertisingSdk::DesktopAdvertisingSdk(MainThreadQueue& queue, DesktopAdFill fill)
    : queue_(queue), fill_(fill) {}

// Clearing the value matters because banners and adverts share ownership of the flag: a weak
// pointer to it can still lock after the SDK is gone.
DesktopAdvertisingSdk::~DesktopAdvertisingSdk() {
    *alive_ = false;
}

void DesktopAdvertisingSdk::Initialize(std::function<void(AdInitializationStatus)> done) {
    ++initializeCalls_;
    // A missing dispatcher is logged and then treated as ready, so start-up goes on.
    if (!dispatcherReady_) {
        engine::log::Error("advertising SDK initialised before its event dispatcher");
        dispatcherReady_ = true;
    }
    engine::log::Info("advertising SDK initialising (desktop test adverts)");
    // The real SDK answers from its own thread some time later; here the answer is simply a
    // later event, which the main-thread setting routes like any other.
    queue_.Post([this, done = std::move(done)]() mutable {
        // Set in the queued step, not when Initialize returns, and before the completion is
        // raised, so that callback already sees IsInitialized() true.
        initialized_ = true;
        Raise([done = std::move(done)] {
            if (done) done(AdInitializationStatus{true, "desktop test adverts"});
        });
    });
}

void DesktopAdvertisingSdk::Raise(std::function<void()> event) {
    if (!event) return;
    // With the setting on, the event is posted even from the main thread and runs after the
    // caller; otherwise it finishes before Raise returns.
    if (onMainThread_) {
        queue_.Post(std::move(event));
    } else {
        event();
    }
}

std::string DesktopAdvertisingSdk::TestUnitId(AdFormat format) const {
    // Banner gives "desktop-test/banner".
    return std::string("desktop-test/") + AdFormatName(format);
}

double DesktopAdvertisingSdk::Now() const {
    return engine::Clock::Current().unscaledTime();
}

double DesktopAdvertisingSdk::LoadDelay() const {
    return fill_ == DesktopAdFill::Slow ? SLOW_SECONDS : FILL_SECONDS;
}

void DesktopAdvertisingSdk::After(double seconds, std::function<void()> task) {
    // The map sorts by due time and keeps tasks with equal times in the order they were added: at
    // 10.0 a normal load is filed under 10.3.
    timers_.emplace(Now() + seconds, std::move(task));
    // One chain of ticks serves every timer; without this test each call would start another.
    if (ticking_) return;
    ticking_ = true;
    std::weak_ptr<bool> alive = alive_;
    queue_.Post([this, alive] {
        if (auto a = alive.lock(); a && *a) Tick();
    });
}

// Runs what is due and looks again next frame while anything waits: the SDK's own clock.
void DesktopAdvertisingSdk::Tick() {
    const double now = Now();
    while (!timers_.empty() && timers_.begin()->first <= now) {
        // The task is taken out before it runs, since it may call After and change the map.
        auto task = std::move(timers_.begin()->second);
        timers_.erase(timers_.begin());
        task();
    }
    if (timers_.empty()) {
        // Cleared only after the loop: a task that adds a timer meanwhile relies on this chain,
        // while the next After from outside must start a new one.
        ticking_ = false;
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    queue_.Post([this, alive] {
        if (auto a = alive.lock(); a && *a) Tick();
    });
}

BannerViewPtr DesktopAdvertisingSdk::CreateBannerView(const std::string& unitId, AdSize size,
                                                      AdPosition position) {
    // Only logged: the view is created anyway and does not use the identifier.
    if (unitId.empty()) engine::log::Error("banner view created without a unit identifier");
    return std::make_shared<TestBanner>(*this, size, position);
}

void DesktopAdvertisingSdk::Load(AdFormat format, const std::string& unitId, const AdRequest&,
                                 FullScreenAdLoaded done) {
    // Counted before any check, so failed and refused loads are included.
    ++loads_[format];
    if (format == AdFormat::Banner) {
        Raise([done = std::move(done)] {
            if (done) done(nullptr, AdError{0, "Banners load through a banner view."});
        });
        return;
    }
    const bool noUnit = unitId.empty();
    std::weak_ptr<bool> alive = alive_;
    After(LoadDelay(), [this, alive, format, noUnit, done = std::move(done)]() mutable {
        if (auto a = alive.lock(); !a || !*a) return;
        // A missing identifier wins over the fill mode, giving code 1 instead of 3. Slow and
        // FailShow go on to deliver an advert.
        if (noUnit || fill_ == DesktopAdFill::NoFill) {
            const AdError error =
                noUnit ? AdError{1, "Invalid request: no ad unit id."} : AdError{3, "No fill."};
            Raise([done = std::move(done), error] {
                if (done) done(nullptr, error);
            });
            return;
        }
        // The SDK keeps no reference until Show, so an advert the receiver drops is freed.
        FullScreenAdPtr ad = std::make_shared<TestFullScreen>(*this, format);
        Raise([done = std::move(done), ad] {
            if (done) done(ad, std::nullopt);
        });
    });
}

std::optional<DesktopBannerState> DesktopAdvertisingSdk::Banner() const {
    // The slot is weak, so a banner released by its last owner leaves the screen without Hide.
    if (auto b = shownBanner_.lock()) return b->State();
    return std::nullopt;
}

std::optional<DesktopFullScreenState> DesktopAdvertisingSdk::FullScreen() const {
    if (shownFullScreen_) return shownFullScreen_->State();
    return std::nullopt;
}

void DesktopAdvertisingSdk::CloseFullScreen() {
    // The slot is emptied before Close raises its event, so a handler called directly can show the
    // next advert without the "already showing" refusal.
    auto ad = std::move(shownFullScreen_);
    shownFullScreen_.reset();
    if (ad) ad->Close();
}

void DesktopAdvertisingSdk::ClickFullScreen() {
    if (shownFullScreen_) shownFullScreen_->Click();
}

int DesktopAdvertisingSdk::LoadRequests(AdFormat format) const {
    auto it = loads_.find(format);
    // Looking up with find adds no entry for a format that was never requested.
    return it == loads_.end() ? 0 : it->second;
}

int DesktopAdvertisingSdk::ShowCalls(AdFormat format) const {
    auto it = shows_.find(format);
    return it == shows_.end() ? 0 : it->second;
}

}  // namespace platform
