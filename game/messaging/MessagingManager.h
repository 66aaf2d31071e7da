#pragma once
// The push-messaging manager, one per process: registers with the push service and subscribes
// to the topic of the player's language. The registration token is never logged or kept.
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "platform/PushMessaging.h"

namespace game {

class MessagingManager : public engine::Component {
  public:
    static MessagingManager* Instance() { return instance_.Get(); }

    // Scene data: false keeps the manager quiet for the run.
    bool IsLive = true;
    std::optional<platform::PushApp> app;
    std::atomic<bool> isMessagingInitialized{false};

    // Registers the handlers, subscribes to `topic` and asks for the notification permission.
    // Runs on the dependency check's worker thread.
    void InitializeMessaging(const std::string& topic);
    static void OnMessageReceived(const platform::PushMessage& message);
    static void OnTokenReceived(const std::string& token);
    // Logs how a push task ended; true only when it completed.
    static bool LogTaskCompletion(const platform::PushTask& task, const std::string& operation);

    // The process's manager, created (kept across screens) when there is none yet.
    static MessagingManager* Ensure();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    static inline engine::Weak<MessagingManager> instance_;
    bool primary_ = false;
    // Shared with the dependency check's worker: it initialises only while the manager lives.
    struct Guard {
        std::mutex mutex;
        bool destroyed = false;
    };
    std::shared_ptr<Guard> guard_ = std::make_shared<Guard>();
    int messageHandler_ = 0, tokenHandler_ = 0;
    platform::PushMessaging* push_ = nullptr;  // the service of this run, taken on the main thread
};

}  // namespace game
