#pragma once
// SdlDisplay: SDL itself, and the canvas the game is drawn on: a resizable window, or an offscreen surface.
#include <SDL2/SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/InputEvent.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine::sdl {

class SdlDisplay {
public:
    struct Options {
        bool headless = false;  // dummy video driver, software renderer on a 1080 x 1920 surface
        // The window's size; 0 takes the largest portrait 9:16 size that fits the display (StartWindow).
        int windowWidth = 0;
        int windowHeight = 0;
        std::string title = "Lootline";
        std::optional<std::filesystem::path> rasterCache;  // folder of pictures kept rasterised across runs
        // Headless: the canvas surface, made ahead (1080 x 1920, ARGB8888; the display owns it from then),
        // asked for once SDL runs; null or a surface of another shape, and the display makes its own.
        std::function<SDL_Surface*()> headlessTarget;
        // A window: told the output pixels per canvas unit the window's place will give (on a display that
        // does not scale windows), before the window and its renderer are made.
        std::function<void(float scale)> placed;
    };
    // Null with the reason in `error` when SDL, the window or the renderer cannot be had.
    static std::unique_ptr<SdlDisplay> Open(const Options& options, std::string& error);
    ~SdlDisplay();
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    SdlRenderer& Renderer() { return *_drawer; }
    // Window events, taps and keys (none headless) and the quit signals, in logical units; a window
    // exposed, resized or refocused has its next frame drawn even when nothing changed.
    void PollInput(std::vector<InputEvent>& out);
    // Whether presenting waits for the display's refresh.
    bool Vsync() const { return _vsync; }
    bool IsHeadless() const { return _window == nullptr; }
    SDL_Window* Window() const { return _window; }

    // The window at start on a display whose usable area (without panels and docks) is `usable`: the
    // largest 9:16 size that leaves a margin for the window's frame (at most the canvas, 1080 x 1920),
    // centred in that area.
    static SDL_Rect StartWindow(const SDL_Rect& usable);

private:
    SdlDisplay() = default;

    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _sdl = false, _ttf = false;
    bool _vsync = false;
    std::unique_ptr<SdlRenderer> _drawer;
    std::unique_ptr<SdlInput> _input;
};

}  // namespace engine::sdl
