#pragma once
// The push-messaging service: a dependency check, the default application, message and token
// events, topic subscriptions and the notification permission. The dependency check's
// continuation runs on a worker thread; the two tasks end on the main thread.
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class MainThreadQueue;

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

struct PushApp {
    std::string name;
};

struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
};

// One failure inside a finished task; messaging errors carry the name of their code.
struct PushTaskError {
    bool isMessagingError = false;
    std::string errorCodeName;
    std::string text;
};

struct PushTask {
    enum class Status { Running, Completed, Canceled, Faulted };
    Status status = Status::Completed;
    std::vector<PushTaskError> errors;
};

class PushMessaging {
  public:
    virtual ~PushMessaging() = default;
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> then) = 0;
    virtual PushApp DefaultInstance() = 0;
    virtual int AddMessageReceived(std::function<void(const PushMessage&)> handler) = 0;
    virtual void RemoveMessageReceived(int id) = 0;
    // The registration token is a secret of the device: handlers must not log or keep it.
    virtual int AddTokenReceived(std::function<void(const std::string& token)> handler) = 0;
    virtual void RemoveTokenReceived(int id) = 0;
    virtual void SubscribeAsync(const std::string& topic, std::function<void(PushTask)> done) = 0;
    virtual void RequestPermissionAsync(std::function<void(PushTask)> done) = 0;
};

// Desktop: the check answers `status` from a worker thread; a subscription or permission request
// completes on the next frame, and a made-up registration token follows the first subscription.
class DesktopPushMessaging final : public PushMessaging {
  public:
    explicit DesktopPushMessaging(MainThreadQueue& queue,
                                  DependencyStatus status = DependencyStatus::Available);
    ~DesktopPushMessaging() override;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> then) override;
    PushApp DefaultInstance() override { return {"[DEFAULT]"}; }
    int AddMessageReceived(std::function<void(const PushMessage&)> handler) override;
    void RemoveMessageReceived(int id) override;
    int AddTokenReceived(std::function<void(const std::string&)> handler) override;
    void RemoveTokenReceived(int id) override;
    void SubscribeAsync(const std::string& topic, std::function<void(PushTask)> done) override;
    void RequestPermissionAsync(std::function<void(PushTask)> done) override;

    // Waits for the dependency check's worker (tests).
    void JoinWorker();
    std::vector<std::string> Topics() const;
    int DependencyChecks() const;
    int PermissionRequests() const;
    int MessageHandlers() const;
    int TokenHandlers() const;

  private:
    MainThreadQueue& queue_;
    DependencyStatus status_;
    mutable std::mutex mutex_;
    std::thread worker_;
    std::vector<std::string> topics_;
    std::map<int, std::function<void(const PushMessage&)>> messageHandlers_;
    std::map<int, std::function<void(const std::string&)>> tokenHandlers_;
    int nextId_ = 1;
    int checks_ = 0, permissions_ = 0;
    bool tokenSent_ = false;
};

}  // namespace platform
