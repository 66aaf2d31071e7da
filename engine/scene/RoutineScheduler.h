#pragma once
// Runs the routines of every component: resumes them at their points of the frame and frees
// their frames when they end or are stopped (never while a routine is running).
#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    std::coroutine_handle<Routine::promise_type> handle;
    Component* owner = nullptr;
    RoutineScheduler* scheduler = nullptr;
    WaitRequest wait;
    double waitStart = 0;
    std::uint64_t waitFrame = 0;
    bool running = false;
    bool finished = false;
};

class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& h);
    void StopAll(const Component* owner);

    // The frame and the times that waits started now count from.
    void SetNow(std::uint64_t frame, double scaledTime, double unscaledTime);
    // The frame's two resume points. `frame` counts frames; times are in seconds.
    void ResumeFrame(std::uint64_t frame, double scaledTime, double unscaledTime);
    void ResumeEndOfFrame(std::uint64_t frame);

    std::size_t RunningCount() const;

  private:
    friend void detail::Suspend(RoutineState*, WaitRequest);
    void Resume(const std::shared_ptr<RoutineState>& s);
    void Finish(RoutineState& s);
    void Compact();

    std::vector<std::shared_ptr<RoutineState>> all_;
    std::vector<std::shared_ptr<RoutineState>> endOfFrame_;
    std::uint64_t frame_ = 0;
    double scaledTime_ = 0, unscaledTime_ = 0;
    bool inEndOfFrame_ = false;
};

}  // namespace engine
