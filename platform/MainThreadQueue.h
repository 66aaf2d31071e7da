#pragma once
// Work handed to the main thread: SDK callbacks are posted here (from any thread) and run when the
// game drains the queue once per frame. Draining takes the whole batch first, so a callback that
// posts again runs on the next frame, never in the same drain.
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class MainThreadQueue {
  public:
    using Task = std::function<void()>;

    void Post(Task task);
    // Runs what was posted before this call; returns how many tasks ran.
    int Drain();
    bool Empty() const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<Task> tasks_;
};

}  // namespace platform
