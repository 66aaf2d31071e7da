#pragma once
// The system's tracking-authorization request (an iOS prompt). Android and desktop have no such
// prompt: the request answers nothing.
#include <functional>

namespace platform {

class TrackingAuthorization {
  public:
    virtual ~TrackingAuthorization() = default;
    // Asks the system; `answer(isAgree)` is called with the player's reply where there is one.
    virtual void Request(std::function<void(bool isAgree)> answer) = 0;
};

class DesktopTrackingAuthorization final : public TrackingAuthorization {
  public:
    void Request(std::function<void(bool)>) override { ++requests_; }
    int Requests() const { return requests_; }

  private:
    int requests_ = 0;
};

}  // namespace platform
