#pragma once
// Frame time. Real: measured between frames (clamped to maxDeltaTime). Virtual: every frame is
// exactly `fixedStep` long, so a 2-second sequence takes no wall time and every run is the same.
#include <chrono>
#include <cstdint>

namespace engine {

class Clock {
  public:
    Clock();
    ~Clock();
    static Clock& Current();

    void UseVirtual(double fixedStep);
    void UseReal();
    bool isVirtual() const { return virtual_; }
    double fixedStep() const { return step_; }

    // Advances to the next frame.
    void Tick();

    float deltaTime() const { return static_cast<float>(delta_ * timeScale_); }
    float unscaledDeltaTime() const { return static_cast<float>(delta_); }
    double time() const { return scaledTime_; }
    double unscaledTime() const { return unscaledTime_; }
    std::uint64_t frameCount() const { return frames_; }
    float timeScale() const { return static_cast<float>(timeScale_); }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    double maxDeltaTime() const { return maxDelta_; }
    void SetMaxDeltaTime(double s) { maxDelta_ = s; }
    // Wall time since the clock was made (never virtual).
    double realtimeSinceStartup() const;

  private:
    using Steady = std::chrono::steady_clock;
    bool virtual_ = false;
    double step_ = 1.0 / 60.0;
    double delta_ = 0, scaledTime_ = 0, unscaledTime_ = 0, timeScale_ = 1, maxDelta_ = 1.0 / 3.0;
    std::uint64_t frames_ = 0;
    Steady::time_point start_, last_;
    bool started_ = false;
    Clock* previous_ = nullptr;
};

// Game-side shorthand for the current clock.
struct Time {
    static float deltaTime() { return Clock::Current().deltaTime(); }
    static float unscaledDeltaTime() { return Clock::Current().unscaledDeltaTime(); }
    static double time() { return Clock::Current().time(); }
    static double unscaledTime() { return Clock::Current().unscaledTime(); }
    static std::uint64_t frameCount() { return Clock::Current().frameCount(); }
    static void SetTimeScale(float s) { Clock::Current().SetTimeScale(s); }
};

}  // namespace engine
