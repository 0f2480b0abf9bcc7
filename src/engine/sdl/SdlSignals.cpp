/*
 * The quit handler and the code that polls for a quit share one process-wide flag, which only
 * SetQuitRequested can lower again.
 */
#include "engine/sdl/SdlSignals.h"

#include <atomic>

#include "engine/platform/QuitSignals.h"

namespace engine::sdl {

namespace {
std::atomic<bool> quitFlag{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch a lock-free atomic");

// Relaxed order is enough, since the flag guards no other data.
void OnQuitSignal() { quitFlag.store(true, std::memory_order_relaxed); }
}  // namespace

void SdlSignals::Install() { platform::InstallQuitSignals(OnQuitSignal); }

bool SdlSignals::QuitRequested() { return quitFlag.load(std::memory_order_relaxed); }
void SdlSignals::SetQuitRequested(bool requested) { quitFlag.store(requested, std::memory_order_relaxed); }

}  // namespace engine::sdl
