/*
 * Drives coroutines through the frame. Start takes over a coroutine, wraps it in a shared state
 * and runs it to its first wait; Suspend records that wait, and ResumeFrame or ResumeEndOfFrame
 * later tests it and calls Resume. Finish marks a state dead and frees its coroutine, or leaves
 * the freeing to Resume while the routine is executing. Dead entries stay in all_ until Compact
 * sweeps them, so loops must test finished.
 */
#include "engine/scene/RoutineScheduler.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept {
    // Rethrowing here recovers the exception's type for the log. Nothing escapes, so the coroutine
    // goes on to its final suspend point and Resume treats the failure as a normal end.
    try {
        throw;
    } catch (const std::exception& e) {
        log::Errorf("A timed sequence failed: {}", e.what());
    } catch (...) {
        log::Error("A timed sequence failed");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

// Also true while the routine is waiting; false once it has ended or its state is gone.
bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->finished;
}

void detail::Suspend(RoutineState* state, WaitRequest request) {
    RoutineScheduler& sch = *state->scheduler;
    state->wait = std::move(request);
    // ResumeFrame skips waits whose frame is not older than its own, so a wait begun in frame 10
    // is first tested in frame 11.
    state->waitFrame = sch.frame_;
    state->waitStart =
        state->wait.kind == WaitKind::SecondsRealtime ? sch.unscaledTime_ : sch.scaledTime_;
    if (state->wait.kind == WaitKind::EndOfFrame)
        sch.endOfFrame_.push_back(state->shared_from_this());
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : all_)
        if (s->handle) {
            s->handle.destroy();
            s->handle = {};
            s->finished = true;
        }
}

void RoutineScheduler::SetNow(std::uint64_t frame, double scaledTime, double unscaledTime) {
    frame_ = frame;
    scaledTime_ = scaledTime;
    unscaledTime_ = unscaledTime;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    auto h = routine.Release();
    if (!h) return {};
    auto s = std::make_shared<RoutineState>();
    s->handle = h;
    s->owner = owner;
    s->scheduler = this;
    h.promise().state = s.get();
    all_.push_back(s);
    RoutineHandle handle{s};
    Resume(s);  // runs up to its first wait
    return handle;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    s->wait = {};
    s->running = true;
    s->handle.resume();
    s->running = false;
    if (s->finished || s->handle.done()) Finish(*s);
}

void RoutineScheduler::Finish(RoutineState& s) {
    s.finished = true;
    s.owner = nullptr;
    s.wait = {};
    if (s.running) return;  // freed when it next suspends
    if (s.handle) {
        auto h = s.handle;
        s.handle = {};
        h.destroy();
    }
}

void RoutineScheduler::Stop(const RoutineHandle& h) {
    if (auto s = h.state().lock(); s && !s->finished) Finish(*s);
}

void RoutineScheduler::StopAll(const Component* owner) {
    // Finish nulls the owner of ended routines, so null never identifies one component's routines.
    if (!owner) return;
    for (std::size_t i = 0; i < all_.size(); ++i) {
        auto s = all_[i];
        if (s->owner == owner && !s->finished) Finish(*s);
    }
}

void RoutineScheduler::ResumeFrame(std::uint64_t frame, double scaledTime, double unscaledTime) {
    SetNow(frame, scaledTime, unscaledTime);
    // Routines started during this pass lie past n and are left for a later frame. The shared_ptr
    // copy below is needed because Start may reallocate all_ while a routine runs.
    const std::size_t n = all_.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<RoutineState> s = all_[i];
        if (s->finished || s->running || s->waitFrame >= frame) continue;
        bool ready = false;
        switch (s->wait.kind) {
            case WaitKind::NextFrame:
                ready = true;
                break;
            case WaitKind::Seconds:
                // The tolerance absorbs rounding in the clock: a 0.5 s wait begun at 2.0 is ready
                // from 2.499999 on.
                ready = scaledTime - s->waitStart >= s->wait.seconds - 1e-6;
                break;
            case WaitKind::SecondsRealtime:
                ready = unscaledTime - s->waitStart >= s->wait.seconds - 1e-6;
                break;
            case WaitKind::Until:
                try {
                    ready = !s->wait.until || s->wait.until();
                } catch (const std::exception& e) {
                    log::Errorf("A timed sequence's wait condition failed: {}", e.what());
                    Finish(*s);
                } catch (...) {
                    log::Error("A timed sequence's wait condition failed");
                    Finish(*s);
                }
                break;
            case WaitKind::EndOfFrame:
            case WaitKind::None:
                break;
        }
        if (ready && !s->finished) Resume(s);
    }
}

void RoutineScheduler::ResumeEndOfFrame(std::uint64_t frame) {
    frame_ = frame;
    // The list is taken out first, so a routine that waits for the end of frame again lands in the
    // fresh list and runs in the next pass, not endlessly in this one.
    auto waiting = std::move(endOfFrame_);
    endOfFrame_.clear();
    for (auto& s : waiting)
        if (!s->finished && !s->running && s->wait.kind == WaitKind::EndOfFrame) Resume(s);
    Compact();
}

void RoutineScheduler::Compact() {
    std::size_t dead = 0;
    for (const auto& s : all_) dead += s->finished ? 1 : 0;
    // Sweeps once half the entries or 64 of them are dead: 40 dead of 100 stay, 50 of 100 or 64 of
    // 300 go.
    if (dead * 2 < all_.size() && dead < 64) return;
    std::erase_if(all_, [](const auto& s) { return s->finished && !s->running; });
}

std::size_t RoutineScheduler::RunningCount() const {
    std::size_t n = 0;
    for (const auto& s : all_) n += s->finished ? 0 : 1;
    return n;
}

}  // namespace engine
