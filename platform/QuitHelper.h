#pragma once
// Ends the application the way the device expects.
namespace platform {

class QuitHelper {
  public:
    virtual ~QuitHelper() = default;
    // Asks the application to end; the frame loop stops at the end of the current frame.
    // False when the request could not be made (the application goes on).
    virtual bool Exit() = 0;
    virtual bool ExitRequested() const = 0;
};

// Desktop: the same path as closing the window (an SDL quit event), so the loop ends normally,
// the window closes and the process exits with status 0.
class DesktopQuitHelper final : public QuitHelper {
  public:
    bool Exit() override;
    bool ExitRequested() const override { return requested_; }

  private:
    bool requested_ = false;
};

}  // namespace platform
