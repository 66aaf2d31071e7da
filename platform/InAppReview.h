#pragma once
// The store's in-app review flow: request the flow's information, then launch it. Both answer
// later, on the main thread. The outcome of the launch is not reported (stores never say).
#include <functional>
#include <optional>
#include <string>

namespace platform {

class MainThreadQueue;

struct ReviewInfo {
    std::string token;  // opaque to the game
};

enum class ReviewErrorCode { NoError = 0, NoNetwork, PlayStoreNotFound, InternalError };

class InAppReview {
  public:
    virtual ~InAppReview() = default;
    virtual void RequestReviewFlow(
        std::function<void(std::optional<ReviewInfo>, ReviewErrorCode)> done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) = 0;
};

// Desktop: there is no store; the flow says so in the log and completes.
class DesktopInAppReview final : public InAppReview {
  public:
    explicit DesktopInAppReview(MainThreadQueue& queue) : queue_(queue) {}
    void RequestReviewFlow(
        std::function<void(std::optional<ReviewInfo>, ReviewErrorCode)> done) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) override;
    int Requests() const { return requests_; }
    int Launches() const { return launches_; }

  private:
    MainThreadQueue& queue_;
    int requests_ = 0, launches_ = 0;
};

}  // namespace platform
