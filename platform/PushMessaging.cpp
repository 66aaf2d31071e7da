/*
 * Plays the push service on the desktop: the dependency check answers from a worker thread, while
 * subscriptions and permission requests complete through the main-thread queue. Handlers, topics
 * and counters share one mutex, and callbacks run with it released, so they may add or remove
 * handlers. The first subscription also queues a made-up token for the token handlers.
 */
#include "platform/PushMessaging.h"

#include <random>

#include "engine/core/Log.h"
#include "platform/MainThreadQueue.h"

namespace platform {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

DesktopPushMessaging::DesktopPushMessaging(MainThreadQueue& queue, DependencyStatus status)
    : queue_(queue), status_(status) {}

DesktopPushMessaging::~DesktopPushMessaging() {
    // Destroying a std::thread that is still joinable terminates the process.
    JoinWorker();
}

void DesktopPushMessaging::JoinWorker() {
    // Not joinable before the first check or after an earlier join, so repeated calls do nothing.
    // The continuation itself must not get here, because a thread cannot join itself.
    if (worker_.joinable()) worker_.join();
}

void DesktopPushMessaging::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus)> then) {
    // Assigning over a joinable std::thread would terminate the process, so a second check blocks
    // until the first continuation has returned.
    JoinWorker();
    {
        std::lock_guard lock(mutex_);
        ++checks_;
    }
    // The worker gets copies of the status and the continuation and touches no member, so it needs
    // no lock.
    const DependencyStatus status = status_;
    worker_ = std::thread([then = std::move(then), status] {
        if (then) then(status);
    });
}

int DesktopPushMessaging::AddMessageReceived(std::function<void(const PushMessage&)> handler) {
    std::lock_guard lock(mutex_);
    // One counter starting at 1 numbers both kinds of handler: if a message handler gets 1, a
    // token handler added next gets 2. Removing a handler does not free its number.
    messageHandlers_[nextId_] = std::move(handler);
    return nextId_++;
}

void DesktopPushMessaging::RemoveMessageReceived(int id) {
    std::lock_guard lock(mutex_);
    messageHandlers_.erase(id);
}

int DesktopPushMessaging::AddTokenReceived(std::function<void(const std::string&)> handler) {
    std::lock_guard lock(mutex_);
    tokenHandlers_[nextId_] = std::move(handler);
    return nextId_++;
}

void DesktopPushMessaging::RemoveTokenReceived(int id) {
    std::lock_guard lock(mutex_);
    tokenHandlers_.erase(id);
}

void DesktopPushMessaging::SubscribeAsync(const std::string& topic,
                                          std::function<void(PushTask)> done) {
    bool sendToken = false;
    {
        std::lock_guard lock(mutex_);
        topics_.push_back(topic);
        // Tested and set under the same lock, so of several threads subscribing at once just one
        // sends the token.
        sendToken = !tokenSent_;
        tokenSent_ = true;
    }
    // Posted ahead of the token task, so the first subscriber hears of completion before the token
    // handlers run.
    queue_.Post([done = std::move(done)] {
        if (done) done(PushTask{PushTask::Status::Completed, {}});
    });
    if (!sendToken) return;
    queue_.Post([this] {
        std::random_device rd;
        std::string token = "desktop-";
        for (int i = 0; i < 4; ++i) token += std::to_string(rd());
        // Handlers are copied when the task runs, so one added after the subscription but before
        // the drain still gets the token. Calling the copies outside the lock lets a handler
        // change the map, though one removed during this loop is still called.
        std::vector<std::function<void(const std::string&)>> handlers;
        {
            std::lock_guard lock(mutex_);
            for (auto& [id, h] : tokenHandlers_) handlers.push_back(h);
        }
        for (auto& h : handlers)
            if (h) h(token);
    });
}

void DesktopPushMessaging::RequestPermissionAsync(std::function<void(PushTask)> done) {
    {
        std::lock_guard lock(mutex_);
        ++permissions_;
    }
    queue_.Post([done = std::move(done)] {
        if (done) done(PushTask{PushTask::Status::Completed, {}});
    });
}

std::vector<std::string> DesktopPushMessaging::Topics() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, which the caller can walk without the lock; a topic subscribed twice appears
    // twice.
    return topics_;
}

int DesktopPushMessaging::DependencyChecks() const {
    std::lock_guard lock(mutex_);
    return checks_;
}

int DesktopPushMessaging::PermissionRequests() const {
    std::lock_guard lock(mutex_);
    return permissions_;
}

int DesktopPushMessaging::MessageHandlers() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(messageHandlers_.size());
}

int DesktopPushMessaging::TokenHandlers() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(tokenHandlers_.size());
}

}  // namespace platform
