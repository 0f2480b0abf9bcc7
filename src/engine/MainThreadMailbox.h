#pragma once
// MainThreadMailbox: hands work from any thread to a main-thread queue for as long as its owner lives;
// work its owner would not live to see never runs.
#include <functional>
#include <memory>

#include "engine/MainThreadQueue.h"

namespace engine {

class MainThreadMailbox {
public:
    using Poster = std::function<void(std::function<void()>)>;

    explicit MainThreadMailbox(MainThreadQueue& queue);
    // Closes the box: work posted from now on is dropped, so is work still waiting in the queue, and no
    // post is under way once this returns. Main thread only.
    ~MainThreadMailbox();
    MainThreadMailbox(const MainThreadMailbox&) = delete;
    MainThreadMailbox& operator=(const MainThreadMailbox&) = delete;

    // Thread-safe; may be called after the box is gone (the work is then dropped).
    Poster MakePoster() const;

private:
    struct Slot;
    std::shared_ptr<Slot> _slot;
};

}  // namespace engine
