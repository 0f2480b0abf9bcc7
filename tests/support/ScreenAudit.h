#pragma once
// ScreenAudit: looks at the shown screen as a player meets it: every control inside the canvas (or inside
// its list, reachable by scrolling) and not covered, except by the modal it lies under; every text inside
// its box by the renderer's own measure and, unless it is decoration, no smaller than the reading floor.
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/sdl/SdlRenderer.h"

class ScreenAudit {
public:
    // Text a player must read, in canvas units: 12 pixels in the 370 x 656 window of a 1280 x 720 screen.
    static constexpr float kReadingFloor = 36;

    ScreenAudit();  // an offscreen canvas-sized renderer, for its text measure
    ~ScreenAudit();
    ScreenAudit(const ScreenAudit&) = delete;
    ScreenAudit& operator=(const ScreenAudit&) = delete;

    // One line per fault, naming the path and the rectangles; empty when the screen passes.
    std::vector<std::string> Check(engine::Engine& engine);

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _sdl = nullptr;
    std::unique_ptr<engine::sdl::SdlRenderer> _renderer;
};
