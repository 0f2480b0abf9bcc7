#pragma once
// SdlController: game controllers through SDL's GameController API, opened as they are plugged in and
// closed as they leave. The pad and the left stick move the focus ring, A presses, B (or Back) is the
// back button, the triggers and X hurry the strip.
#include <SDL2/SDL.h>

#include <map>
#include <vector>

#include "engine/InputEvent.h"

namespace engine::sdl {

class SdlController {
public:
    SdlController() = default;
    ~SdlController();
    SdlController(const SdlController&) = delete;
    SdlController& operator=(const SdlController&) = delete;

    // Takes a controller event (true) and appends what it means to `out`; other events are left alone.
    bool Translate(const SDL_Event& event, std::vector<InputEvent>& out);
    // Controllers open now.
    std::size_t Connected() const { return _open.size(); }

    // A stick or trigger counts once it passes this far, and again only after it came back under kRelease.
    static constexpr int kPush = 16000;
    static constexpr int kRelease = 8000;

private:
    struct Axes {
        int stickX = 0, stickY = 0;  // -1, 0 or 1: where the left stick last counted
        bool leftTrigger = false, rightTrigger = false;
    };
    void Axis(const SDL_ControllerAxisEvent& axis, std::vector<InputEvent>& out);

    std::map<SDL_JoystickID, SDL_GameController*> _open;  // by instance id
    std::map<SDL_JoystickID, Axes> _axes;
};

}  // namespace engine::sdl
