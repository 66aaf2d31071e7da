#pragma once
// Timed sequences as C++20 coroutines. A routine is a function returning Routine that waits with
//   co_await WaitForNextFrame();          resumes in the next frame, after the updates
//   co_await WaitForEndOfFrame();         resumes after this frame's rendering
//   co_await WaitForSeconds(0.5f);        scaled time (WaitForSecondsRealtime: unscaled)
//   co_await WaitUntil(predicate);        checked every frame, after the updates
//   co_await WaitFor(asyncOperation);     until the operation reports done
// and is started by its owning component (Component::StartRoutine). Pass what the routine needs
// as by-value parameters: a lambda's captures do not live in the coroutine frame.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Component;
class RoutineScheduler;
struct RoutineState;

class Routine {
  public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the frame over (to the scheduler).
    std::coroutine_handle<promise_type> Release() {
        auto h = h_;
        h_ = {};
        return h;
    }

  private:
    explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
    std::coroutine_handle<promise_type> h_;
};

// Something that finishes on a later frame (a file copy, a platform request).
class AsyncOperation {
  public:
    virtual ~AsyncOperation() = default;
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : progress_; }
    void SetProgress(float p) { progress_ = p; }
    void Complete() { done_ = true; }

  private:
    bool done_ = false;
    float progress_ = 0;
};

// Names a started routine; stays valid (and reports not running) after the routine ended.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const;
    const std::weak_ptr<RoutineState>& state() const { return state_; }

  private:
    std::weak_ptr<RoutineState> state_;
};

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, SecondsRealtime, Until };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> until;
};

namespace detail {
void Suspend(RoutineState* state, WaitRequest request);

struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        Suspend(h.promise().state, std::move(request));
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter WaitForNextFrame() {
    return {{WaitKind::NextFrame, 0, {}}};
}
inline detail::WaitAwaiter WaitForEndOfFrame() {
    return {{WaitKind::EndOfFrame, 0, {}}};
}
inline detail::WaitAwaiter WaitForSeconds(double s) {
    return {{WaitKind::Seconds, s, {}}};
}
inline detail::WaitAwaiter WaitForSecondsRealtime(double s) {
    return {{WaitKind::SecondsRealtime, s, {}}};
}
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {{WaitKind::Until, 0, std::move(condition)}};
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}
inline detail::WaitAwaiter WaitFor(std::shared_ptr<const AsyncOperation> op) {
    return WaitUntil([op = std::move(op)] { return !op || op->isDone(); });
}
inline detail::WaitAwaiter WaitFor(RoutineHandle h) {
    return WaitUntil([h = std::move(h)] { return !h.IsRunning(); });
}

}  // namespace engine
