#include "platform/AdvertisingSdk.h"

#include "engine/core/Log.h"
#include "platform/MainThreadQueue.h"

namespace platform {

DesktopAdvertisingSdk::DesktopAdvertisingSdk(MainThreadQueue& queue) : queue_(queue) {}

void DesktopAdvertisingSdk::Initialize(std::function<void(AdInitializationStatus)> done) {
    ++initializeCalls_;
    if (!dispatcherReady_) {
        engine::log::Error("advertising SDK initialised before its event dispatcher");
        dispatcherReady_ = true;
    }
    engine::log::Info("advertising SDK initialising (desktop test adverts)");
    // The real SDK answers from its own thread some time later; here the answer is simply a
    // later event, which the main-thread setting routes like any other.
    queue_.Post([this, done = std::move(done)]() mutable {
        initialized_ = true;
        Raise([done = std::move(done)] {
            if (done) done(AdInitializationStatus{true, "desktop test adverts"});
        });
    });
}

void DesktopAdvertisingSdk::Raise(std::function<void()> event) {
    if (!event) return;
    if (onMainThread_) {
        queue_.Post(std::move(event));
    } else {
        event();
    }
}

}  // namespace platform
