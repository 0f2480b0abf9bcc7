#include "engine/sdl/SdlDisplay.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/Folders.h"
#include "engine/sdl/SdlSignals.h"

namespace engine::sdl {

namespace {

// A graphics device the kernel offers; without one OpenGL could only be emulated on the CPU.
bool HasGpuDevice() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("renderD") || name.starts_with("card")) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", ec);
}

// OpenGL drawn by the CPU (Mesa's llvmpipe and kin) costs several times what SDL's own 2D renderer
// does for the same frame, and a thread pool besides.
bool IsSoftwareOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::string_view(info.name).find("opengl") == std::string_view::npos)
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name =
        getString ? reinterpret_cast<const char*>(getString(0x1F01 /* GL_RENDERER */)) : nullptr;
    if (!name) return false;
    const std::string_view text(name);
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (text.find(software) != std::string_view::npos) return true;
    return false;
}

// The window's renderer: the GPU's with vsync, or SDL's software one where there is no GPU (unless
// SDL_RENDER_DRIVER names one).
SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
    // SDL would otherwise show the window's pixels through an OpenGL texture, which without a GPU
    // the CPU draws once more; X11 takes them as they are.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window) {
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool free = !chosen || !*chosen;
    if (free && !HasGpuDevice()) return CreateSoftwareRenderer(window);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer && free && IsSoftwareOpenGl(renderer)) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    return renderer ? renderer : CreateSoftwareRenderer(window);
}

}  // namespace

SDL_Rect SdlDisplay::StartWindow(const SDL_Rect& usable) {
    // Room for the title bar and borders the window manager adds around the window.
    const int margin = std::max(64, usable.h * 8 / 100);
    int h = std::min(SdlRenderer::kCanvasHeight, usable.h - margin);
    int w = h * 9 / 16;
    if (w > usable.w - margin) {
        w = std::min(SdlRenderer::kCanvasWidth, usable.w - margin);
        h = w * 16 / 9;
    }
    w = std::max(w, 270);
    h = std::max(h, 480);
    return {usable.x + (usable.w - w) / 2, usable.y + (usable.h - h) / 2, w, h};
}

std::unique_ptr<SdlDisplay> SdlDisplay::Open(const Options& options, std::string& error) {
    std::unique_ptr<SdlDisplay> display(new SdlDisplay());
    // Our own handlers turn the system's quit signals into the quit notice in both modes.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (options.headless) SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    display->_sdl = true;
    // Controllers are a player's: a headless run hears none. Plugged in later, they still arrive (as
    // SDL_CONTROLLERDEVICEADDED); without the subsystem the game plays on with mouse and keys.
    if (!options.headless && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        SDL_Log("no game controllers: %s", SDL_GetError());
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return nullptr;
    }
    display->_ttf = true;
    SdlSignals::Install();

    if (options.headless) {
        if (options.headlessTarget) display->_surface = options.headlessTarget();
        const SDL_Surface* given = display->_surface;
        if (given && (given->w != SdlRenderer::kCanvasWidth || given->h != SdlRenderer::kCanvasHeight ||
                      given->format->format != SDL_PIXELFORMAT_ARGB8888)) {
            SDL_FreeSurface(display->_surface);
            display->_surface = nullptr;
        }
        // SDL clears a new surface: 8 MB of fresh pages, most of what opening this display costs.
        if (!display->_surface)
            display->_surface = SDL_CreateRGBSurfaceWithFormat(
                0, SdlRenderer::kCanvasWidth, SdlRenderer::kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (display->_surface) display->_renderer = SDL_CreateSoftwareRenderer(display->_surface);
    } else {
        SDL_Rect place{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                       options.windowWidth, options.windowHeight};
        if (place.w <= 0 || place.h <= 0) {
            SDL_Rect usable{0, 0, 540, 960 + 64};
            if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
            place = StartWindow(usable);
        }
        if (options.placed)
            options.placed(std::min(static_cast<float>(place.w) / SdlRenderer::kCanvasWidth,
                                    static_cast<float>(place.h) / SdlRenderer::kCanvasHeight));
        display->_window = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h,
                                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!display->_window) {
            error = std::string("cannot open the window: ") + SDL_GetError();
            return nullptr;
        }
        SDL_SetWindowMinimumSize(display->_window, 270, 480);
        display->_renderer = CreateWindowRenderer(display->_window);
        if (display->_renderer) {
            SDL_RenderSetLogicalSize(display->_renderer, SdlRenderer::kCanvasWidth,
                                     SdlRenderer::kCanvasHeight);
            SDL_RendererInfo info{};
            display->_vsync = SDL_GetRendererInfo(display->_renderer, &info) == 0 &&
                              (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        }
        SDL_StartTextInput();
    }
    if (!display->_renderer) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    display->_drawer = std::make_unique<SdlRenderer>(display->_renderer, display->_surface,
                                                     platform::FontFolder(), options.rasterCache);
    display->_input = std::make_unique<SdlInput>(display->_window, display->_renderer);
    return display;
}

void SdlDisplay::PollInput(std::vector<InputEvent>& out) {
    _input->Poll(out);
    if (_input->TakeRedrawNeeded()) _drawer->Invalidate();
}

SdlDisplay::~SdlDisplay() {
    _drawer.reset();  // textures go before their renderer
    _input.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    if (_window) SDL_DestroyWindow(_window);
    if (_ttf) TTF_Quit();
    if (_sdl) SDL_Quit();
}

}  // namespace engine::sdl
