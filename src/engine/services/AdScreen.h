#pragma once
// AdScreen: where the local ad network shows an advert; the full-screen panel in the game, a stub in tests.
#include <functional>

#include "engine/services/AdsSdk.h"

namespace engine {

class AdScreen {
public:
    virtual ~AdScreen() = default;
    // Covers the screen; the close button calls onClose (on the main thread).
    virtual void Open(AdKind kind, int secondsLeft, std::function<void()> onClose) = 0;
    virtual void SetSecondsLeft(int secondsLeft) = 0;
    // The countdown is over: a rewarded advert tells the reward is earned.
    virtual void SetFinished() = 0;
    virtual void Close() = 0;
};

}  // namespace engine
