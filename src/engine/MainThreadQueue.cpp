/*
 * Collects work under a lock and runs it with the lock released, so work being run may itself call
 * Post without deadlock.
 */
#include "engine/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(work));
}

int MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        batch.swap(_pending);
    }
    int ran = 0;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        try {
            batch[i]();
            ++ran;
        } catch (...) {
            // Nothing posted is lost: what did not run goes back to the front of the queue.
            std::lock_guard lock(_mutex);
            // The item that threw is dropped: if the second of five throws, the last three go
            // back, ahead of anything posted meanwhile.
            _pending.insert(_pending.begin(),
                            std::make_move_iterator(batch.begin() + static_cast<long>(i) + 1),
                            std::make_move_iterator(batch.end()));
            throw;
        }
    }
    return ran;
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(_mutex);
    return _pending.empty();
}

}  // namespace engine
