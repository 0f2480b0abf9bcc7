#pragma once
// SdlInput: turns SDL events (mouse, touch, keys, game controllers) into the engine's input events in
// logical canvas units.
#include <SDL2/SDL.h>

#include <utility>
#include <vector>

#include "engine/InputEvent.h"
#include "engine/sdl/SdlController.h"

namespace engine::sdl {

class SdlInput {
public:
    // `renderer` maps window to logical coordinates; `window` may be null (headless: no events of its own).
    SdlInput(SDL_Window* window, SDL_Renderer* renderer);
    // Drains SDL's queue (and the quit-signal flag) into `out`.
    void Poll(std::vector<InputEvent>& out);
    // Translates one event; public for tests that push events by hand.
    void Translate(const SDL_Event& event, std::vector<InputEvent>& out);
    // Whether the window was exposed, resized or changed focus since the last call (the shown
    // picture may be gone or stale).
    bool TakeRedrawNeeded() { return std::exchange(_redrawNeeded, false); }

private:
    void Pause(std::vector<InputEvent>& out);
    void Resume(std::vector<InputEvent>& out);
    InputEvent Pointer(InputEvent::Type type, float x, float y) const;
    void FingerToLogical(const SDL_TouchFingerEvent& finger, float& x, float& y) const;

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    SdlController _controllers;
    bool _paused = false;
    bool _quitSent = false;
    bool _redrawNeeded = false;
    SDL_FingerID _finger = 0;
    bool _fingerDown = false;
    float _lastX = 540, _lastY = 960;
};

}  // namespace engine::sdl
