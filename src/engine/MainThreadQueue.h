#pragma once
// MainThreadQueue: work posted from any thread, run on the main thread when the frame drains it.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    // Thread-safe.
    void Post(std::function<void()> work);
    // Runs what was posted before the call, in posting order; work posted while draining waits for
    // the next drain. Returns how many ran. Main thread only.
    int Drain();
    bool Empty() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
};

}  // namespace engine
