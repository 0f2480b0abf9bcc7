#include "engine/sdl/SdlSignals.h"

#include <atomic>
#include <csignal>

namespace engine::sdl {

namespace {
std::atomic<bool> quitFlag{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch a lock-free atomic");

extern "C" void OnQuitSignal(int) { quitFlag.store(true, std::memory_order_relaxed); }
}  // namespace

void SdlSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // A closed terminal (or a logout that hangs it up) ends the game as a quit, so the save is written.
    sigaction(SIGHUP, &action, nullptr);
}

bool SdlSignals::QuitRequested() { return quitFlag.load(std::memory_order_relaxed); }
void SdlSignals::SetQuitRequested(bool requested) { quitFlag.store(requested, std::memory_order_relaxed); }

}  // namespace engine::sdl
