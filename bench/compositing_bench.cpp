// The software renderer's translucent layers, drawn by SDL and by our own pixel code side by side
// (`own` 0 and 1) in one run: the start screen's backdrop (a scaled picture under a veil) on the frame
// it first appears, the whole first frame, and every frame of the entry fades as screens change, both
// headless (1080 x 1920) and in the default window (540 x 960).
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Percentiles.h"
#include "engine/Engine.h"
#include "engine/ScriptDriver.h"
#include "engine/platform/Folders.h"
#include "engine/sdl/SdlRenderer.h"
#include "support/GameBoot.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double ProcessCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The SDL software renderer on a surface: the headless canvas, or the default window's size with the
// canvas scaled to it, pictures scaled linearly as the game sets it.
struct Canvas {
    Canvas(int width, int height, bool own, std::optional<fs::path> rasters = std::nullopt) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        if (width != engine::sdl::SdlRenderer::kCanvasWidth)
            SDL_RenderSetLogicalSize(sdl, engine::sdl::SdlRenderer::kCanvasWidth,
                                     engine::sdl::SdlRenderer::kCanvasHeight);
        renderer = std::make_unique<engine::sdl::SdlRenderer>(sdl, surface, engine::platform::FontFolder(),
                                                              std::move(rasters));
        renderer->SetOwnPixels(own);
    }
    ~Canvas() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<engine::sdl::SdlRenderer> renderer;
};

class Game {
public:
    Game()
        : _folder(fs::temp_directory_path() / ("lootline_compositing_bench_" + std::to_string(::getpid()))) {
        fs::remove_all(_folder);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_Init(SDL_INIT_VIDEO);
        TTF_Init();
        GameBoot::Options options;
        options.dataDir = _folder / "data";
        options.seed = 7;
        _boot = std::make_unique<GameBoot>(options);
        _boot->Engine().RunFrames(1);
    }
    ~Game() {
        _boot.reset();
        TTF_Quit();
        SDL_Quit();
        fs::remove_all(_folder);
    }
    engine::Engine& Engine() { return _boot->Engine(); }
    fs::path Rasters() const { return _folder / "rasters"; }

private:
    fs::path _folder;
    std::unique_ptr<GameBoot> _boot;
};

// The start screen's first frame at 1080 x 1920, each iteration on a new renderer (so no composition is
// held) with the pictures' rasters read from a warm raster cache. `part` 0: the backdrop and its veil
// alone (the first frame's commands 0 and 1), the picture's raster made beforehand; 1: the whole frame.
void BM_StartBackdrop(benchmark::State& state) {
    const bool own = state.range(0) != 0, whole = state.range(1) != 0;
    Game game;
    engine::DrawList list;
    game.Engine().BuildDrawList(list);
    {
        Canvas earlier(1080, 1920, true, game.Rasters());
        earlier.renderer->Render(list);
    }
    engine::DrawList backdrop = list;
    backdrop.commands.resize(2);
    // The same raster drawn a pixel narrower: made, but not yet copied at the backdrop's own size.
    engine::DrawList prepare;
    prepare.clear = list.clear;
    prepare.commands.push_back(backdrop.commands[0]);
    std::get<engine::DrawImage>(prepare.commands[0]).rect.w -= 1;
    std::vector<double> cpu;
    for (auto _ : state) {
        Canvas canvas(1080, 1920, own, game.Rasters());
        if (!whole) canvas.renderer->Render(prepare);
        const double before = ProcessCpuMs();
        const auto begin = Clock::now();
        canvas.renderer->Render(whole ? list : backdrop);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        cpu.push_back(ProcessCpuMs() - before);
    }
    ReportPercentiles(state, cpu, "process_cpu_");
    state.counters["commands"] = static_cast<double>((whole ? list : backdrop).commands.size());
}
BENCHMARK(BM_StartBackdrop)
    ->ArgNames({"own", "whole"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

// Every frame drawn while screens change: a case opened from the home screen and closed again, each
// change fading its screen in over 0.25 s, at 60 frames a second. `width` 1080: headless; 540: the window.
void BM_EntryFades(benchmark::State& state) {
    const bool own = state.range(0) != 0;
    const int width = static_cast<int>(state.range(1));
    Game game;
    Canvas canvas(width, width * 16 / 9, own);
    engine::DrawList list;
    std::vector<double> wall;
    engine::ScriptDriver driver(game.Engine());
    driver.onFrame = [&] {
        game.Engine().BuildDrawList(list);
        const auto begin = Clock::now();
        canvas.renderer->Render(list);
        if (canvas.renderer->DrewLastFrame())
            wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
    };
    std::string error;
    if (!driver.Run("wait 1\n", error)) return state.SkipWithError(error.c_str());
    wall.clear();
    for (auto _ : state) {
        const std::size_t from = wall.size();
        if (!driver.Run("tap Game/Windows/HomeWindow/Content/CaseList/Content/CaseTile0\nwait 0.5\n"
                        "tap Game/Windows/CaseViewWindow/TopBar/BackButton\nwait 0.5\n",
                        error))
            return state.SkipWithError(error.c_str());
        double spent = 0;
        for (std::size_t i = from; i < wall.size(); ++i) spent += wall[i];
        state.SetIterationTime(spent / 1e3);
    }
    ReportPercentiles(state, wall, "");
    state.counters["frames"] = static_cast<double>(wall.size());
    std::sort(wall.begin(), wall.end(), std::greater<>());
    for (std::size_t i = 0; i < std::min<std::size_t>(5, wall.size()); ++i)
        state.counters["worst" + std::to_string(i + 1) + "_ms"] = wall[i];
}
BENCHMARK(BM_EntryFades)
    ->ArgNames({"own", "width"})
    ->ArgsProduct({{0, 1}, {1080, 540}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(12);

}  // namespace
