/*
 * Starts push messaging for the process and takes it down again. Ensure finds or creates the
 * manager, Awake settles which instance is the real one, and Start launches the dependency check,
 * whose callback goes on to InitializeMessaging. The callback and OnDestroy share a guard with a
 * mutex and a flag, so registration either finishes before teardown removes the handlers or does
 * not begin.
 */
#include "game/messaging/MessagingManager.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "platform/Services.h"

namespace game {

namespace {
platform::PushMessaging& Push() {
    return platform::Services::Get().Push();
}
}  // namespace

MessagingManager* MessagingManager::Ensure() {
    if (auto* m = Instance()) return m;
    engine::Engine* e = engine::Engine::Current();
    // Without a running engine there is no world to create the object in, so callers must be ready
    // for null.
    if (!e) return nullptr;
    engine::GameObject* go = e->world().Create("MessagingManager");
    return go->AddComponent<MessagingManager>();
}

void MessagingManager::Awake() {
    // A second manager removes its own object and leaves primary_ false, which turns its Start and
    // OnDestroy into no-ops. The first one's registration stays untouched.
    if (instance_ && instance_.Get() != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    primary_ = true;
    gameObject().DontDestroyOnLoad();
}

void MessagingManager::Start() {
    if (!primary_ || !IsLive) return;
    // The topic is the language of this moment, read here on the main thread: the worker below
    // must not read a table the main thread may be changing.
    const std::string topic = engine::Localization::Instance().Language();
    // Copied by value into the callback: the shared pointer keeps the mutex and flag alive even
    // when the manager is gone before the check ends.
    auto guard = guard_;
    auto& push = Push();
    push_ = &push;
    push.CheckAndFixDependenciesAsync(
        [this, guard, topic, &push](platform::DependencyStatus status) {
            if (status != platform::DependencyStatus::Available) {
                engine::log::Errorf("Could not resolve all push messaging dependencies: {}",
                                    platform::DependencyStatusName(status));
                return;
            }
            // Held until InitializeMessaging returns, so OnDestroy waits here rather than freeing
            // the members while they are written.
            std::lock_guard lock(guard->mutex);
            // No member may be touched through `this` before this test has passed.
            if (guard->destroyed) return;
            app = push.DefaultInstance();
            InitializeMessaging(topic);
        });
}

void MessagingManager::InitializeMessaging(const std::string& topic) {
    auto& push = push_ ? *push_ : Push();
    // The ids are kept for OnDestroy, which takes zero as "not registered" and skips the removal.
    messageHandler_ = push.AddMessageReceived(&MessagingManager::OnMessageReceived);
    tokenHandler_ = push.AddTokenReceived(&MessagingManager::OnTokenReceived);
    push.SubscribeAsync(topic,
                        [](platform::PushTask task) { LogTaskCompletion(task, "SubscribeAsync"); });
    engine::log::Info("Push messaging initialized");
    push.RequestPermissionAsync(
        [](platform::PushTask task) { LogTaskCompletion(task, "RequestPermissionAsync"); });
    // Says that the requests were issued; their outcomes arrive later in the two logging
    // callbacks.
    isMessagingInitialized = true;
}

void MessagingManager::OnMessageReceived(const platform::PushMessage&) {
    engine::log::Info("Received a new message");
}

void MessagingManager::OnTokenReceived(const std::string&) {
    engine::log::Info("Received a push registration token");
}

bool MessagingManager::LogTaskCompletion(const platform::PushTask& task,
                                         const std::string& operation) {
    using Status = platform::PushTask::Status;
    switch (task.status) {
        case Status::Canceled:
            engine::log::Info(operation + " canceled.");
            return false;
        case Status::Faulted:
            engine::log::Info(operation + " encounted an error.");
            for (const auto& e : task.errors) {
                std::string line;
                // A messaging error with code name X and text T is logged as "Error.X: T", another
                // error as T alone.
                if (e.isMessagingError) line = "Error." + e.errorCodeName + ": ";
                engine::log::Info(line + e.text);
            }
            return false;
        case Status::Completed:
            engine::log::Info(operation + " completed");
            return true;
        default:
            return false;
    }
}

void MessagingManager::OnDestroy() {
    if (!primary_) return;
    {
        std::lock_guard lock(guard_->mutex);
        guard_->destroyed = true;
        // The service of now: a replaced one forgets handlers it never had.
        auto& push = Push();
        if (messageHandler_) push.RemoveMessageReceived(messageHandler_);
        if (tokenHandler_) push.RemoveTokenReceived(tokenHandler_);
    }
    // Clearing the slot lets a later Ensure create a new manager.
    if (instance_.Get() == this) instance_ = nullptr;
}

}  // namespace game
