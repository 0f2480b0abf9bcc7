#include "engine/MainThreadMailbox.h"

#include <mutex>

namespace engine {

struct MainThreadMailbox::Slot {
    std::mutex mutex;
    MainThreadQueue* queue = nullptr;

    bool Open() {
        std::lock_guard lock(mutex);
        return queue != nullptr;
    }
};

MainThreadMailbox::MainThreadMailbox(MainThreadQueue& queue) : _slot(std::make_shared<Slot>()) {
    _slot->queue = &queue;
}

MainThreadMailbox::~MainThreadMailbox() {
    std::lock_guard lock(_slot->mutex);
    _slot->queue = nullptr;
}

MainThreadMailbox::Poster MainThreadMailbox::MakePoster() const {
    return [slot = _slot](std::function<void()> work) {
        std::lock_guard lock(slot->mutex);
        if (!slot->queue) return;
        // Checked again when it runs: the box may have closed while the work waited for the frame.
        slot->queue->Post([slot, work = std::move(work)] {
            if (slot->Open()) work();
        });
    };
}

}  // namespace engine
