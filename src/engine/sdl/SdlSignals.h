#pragma once
// SdlSignals: the system's quit signals (platform/QuitSignals) become the quit notice; the handler only sets
// an atomic flag.
namespace engine::sdl {

class SdlSignals {
public:
    static void Install();
    // True once a quit signal arrived; stays true.
    static bool QuitRequested();
    // For tests: as if a signal had arrived, or clears the flag.
    static void SetQuitRequested(bool requested);
};

}  // namespace engine::sdl
