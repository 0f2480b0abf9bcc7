// The floor of start-up: bare SDL2 opens the canvas the game opens (headless: a software renderer on a
// 1080 x 1920 surface; --window: the 540 x 960 window), presents one cleared frame and quits. The
// start-up benchmark runs it beside the game, so the two read against each other in one run.
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    const bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    if (!window) setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "lootline_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* shown = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (window) {
        shown = SDL_CreateWindow("Lootline floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (shown)
            renderer = SDL_CreateRenderer(shown, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer) SDL_RenderSetLogicalSize(renderer, 1080, 1920);
    } else {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    }
    if (!renderer) {
        std::fprintf(stderr, "lootline_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 14, 19, 32, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const auto presented = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(presented - started).count();
    std::printf("first frame %.3f ms after start, at %.6f s on the steady clock\n", ms,
                std::chrono::duration<double>(presented.time_since_epoch()).count());
    SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (shown) SDL_DestroyWindow(shown);
    SDL_Quit();
    return 0;
}
