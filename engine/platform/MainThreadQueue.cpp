/*
 * Tasks are swapped out of the queue under the lock and run after it is released, so a running
 * task can call post() without deadlock.
 */
#include "engine/platform/MainThreadQueue.h"

#include <utility>

namespace engine {

MainThreadQueue* MainThreadQueue::getInstance() {
    static MainThreadQueue queue;
    return &queue;
}

void MainThreadQueue::post(std::function<void()> task) {
    if (!task) {
        return;
    }
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

size_t MainThreadQueue::drain() {
    std::vector<std::function<void()>> ready;
    {
        const std::lock_guard lock(mutex_);
        ready.swap(tasks_);
    }
    for (const auto& task : ready) {
        task();
    }
    return ready.size();
}

size_t MainThreadQueue::size() const {
    const std::lock_guard lock(mutex_);
    return tasks_.size();
}

void MainThreadQueue::clear() {
    // Declared before the lock, so the tasks are destroyed after it is released and their
    // destructors may use the queue.
    std::vector<std::function<void()>> dropped;
    const std::lock_guard lock(mutex_);
    dropped.swap(tasks_);
}

} // namespace engine
