#pragma once
// The advertising SDK's start-up and how its events reach the game. Advert units come on top of
// this; they raise their events through Raise(), which honours the main-thread setting.
#include <functional>
#include <string>

namespace platform {

class MainThreadQueue;

struct AdInitializationStatus {
    bool ready = false;
    std::string description;
};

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
};

// Desktop: no network; initialisation completes on a later frame and reports "ready".
class DesktopAdvertisingSdk final : public AdvertisingSdk {
  public:
    explicit DesktopAdvertisingSdk(MainThreadQueue& queue);
    void InitializeEventDispatcher() override { dispatcherReady_ = true; }
    void SetRaiseAdEventsOnMainThread(bool onMainThread) override { onMainThread_ = onMainThread; }
    void Initialize(std::function<void(AdInitializationStatus)> done) override;
    bool IsInitialized() const override { return initialized_; }
    void Raise(std::function<void()> event) override;

    int InitializeCalls() const { return initializeCalls_; }
    bool RaisesOnMainThread() const { return onMainThread_; }

  private:
    MainThreadQueue& queue_;
    bool dispatcherReady_ = false;
    bool onMainThread_ = false;
    bool initialized_ = false;
    int initializeCalls_ = 0;
};

}  // namespace platform
