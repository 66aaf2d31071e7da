/*
 * Tasks gather in one vector and run in posting order at a drain; the mutex guards the vector
 * alone and is not held while a task runs.
 */
#include "platform/MainThreadQueue.h"

#include <exception>

#include "engine/core/Log.h"

namespace platform {

void MainThreadQueue::Post(Task task) {
    if (!task) return;
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

int MainThreadQueue::Drain() {
    std::vector<Task> batch;
    {
        std::lock_guard lock(mutex_);
        // Taking the batch by swap lets a running task call Post without deadlocking on the mutex.
        batch.swap(tasks_);
    }
    for (auto& task : batch) {
        // One failing callback must not swallow the others queued behind it.
        try {
            task();
        } catch (const std::exception& e) {
            engine::log::Errorf("platform callback failed: {}", e.what());
        } catch (...) {
            engine::log::Error("platform callback failed");
        }
    }
    return static_cast<int>(batch.size());
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return tasks_.empty();
}

void MainThreadQueue::Clear() {
    // Declared before the lock, so the dropped tasks and their captures are destroyed after the
    // mutex is released.
    std::vector<Task> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(tasks_);
}

}  // namespace platform
