// MainThreadQueue carries work from any thread to the main thread: post() may be called from
// anywhere; drain(), called by the main loop once a frame, runs what was posted, in order. Work
// posted while a drain runs waits for the next one, so a task that posts again cannot keep a
// frame from ending. It owns the queued tasks until they run.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    static MainThreadQueue* getInstance();

    void post(std::function<void()> task);
    // Returns how many tasks ran.
    size_t drain();
    size_t size() const;
    // Drops queued tasks without running them (test set-up).
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

} // namespace engine
