/*
 * Measures or simulates frame time. Each clock installs itself as the current one and its
 * destructor restores the previous one, so clocks nest. Tick fixes the frame's delta, then adds it
 * to both running times.
 */
#include "engine/core/Clock.h"

#include <algorithm>

namespace engine {

namespace {
Clock* g_clock = nullptr;
}

Clock::Clock() : start_(Steady::now()), last_(start_), previous_(g_clock) {
    g_clock = this;
}

Clock::~Clock() {
    if (g_clock == this) g_clock = previous_;
}

Clock& Clock::Current() {
    if (!g_clock) {
        static Clock fallback;
        // Constructing the fallback sets g_clock, so later calls skip this branch.
        return fallback;
    }
    return *g_clock;
}

void Clock::UseVirtual(double fixedStep) {
    virtual_ = true;
    step_ = fixedStep > 0 ? fixedStep : 1.0 / 60.0;
}

void Clock::UseReal() {
    virtual_ = false;
    // Makes the next Tick use step_ instead of the time spent in virtual mode.
    started_ = false;
}

void Clock::Tick() {
    const auto now = Steady::now();
    // The first frame counts as one step long, so n frames always cover n steps.
    if (virtual_) {
        delta_ = step_;
    } else {
        delta_ = started_ ? std::chrono::duration<double>(now - last_).count() : step_;
        // With the default limit, a 2 s stall advances only 1/3 s.
        delta_ = std::clamp(delta_, 0.0, maxDelta_);
    }
    started_ = true;
    last_ = now;
    ++frames_;
    unscaledTime_ += delta_;
    scaledTime_ += delta_ * timeScale_;
}

double Clock::realtimeSinceStartup() const {
    return std::chrono::duration<double>(Steady::now() - start_).count();
}

}  // namespace engine
