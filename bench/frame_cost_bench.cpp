// What a frame costs the player: the idle frame on the still home screen (built, compared, not drawn),
// and the SDL software renderer's frame at 540 x 960 on the busiest screens: a case opening (the strip
// in motion, then the drop view coming in), the drop view with its glow, a full inventory page, and the
// collection book's pages as they are shown.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Percentiles.h"
#include "cases/CollectionBook.h"
#include "cases/CollectionIndex.h"
#include "data/Data.h"
#include "data/PlayerData.h"
#include "data/SkinInstances.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/ScriptDriver.h"
#include "engine/platform/Folders.h"
#include "engine/sdl/SdlRenderer.h"
#include "support/GameBoot.h"

namespace {

using Clock = std::chrono::steady_clock;

double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Percentiles of per-frame wall times, since Google Benchmark itself reports means; and of the
// thread's CPU time over the same spans, which a machine busy with other work upsets less.
class FrameTimes {
public:
    void Add(Clock::duration d, double cpuMs = -1) {
        _ms.push_back(std::chrono::duration<double, std::milli>(d).count());
        if (cpuMs >= 0) _cpuMs.push_back(cpuMs);
    }
    void Report(benchmark::State& state) {
        Put(state, _ms, "");
        Put(state, _cpuMs, "cpu_");
    }

private:
    static void Put(benchmark::State& state, const std::vector<double>& ms, const std::string& prefix) {
        ReportPercentiles(state, ms, prefix);
    }
    std::vector<double> _ms, _cpuMs;
};

// The game's scene booted headless through the tests' boot helper, drawn by the SDL software renderer into a
// 540 x 960 surface (the default window) with the canvas scaled to it, as a window without a GPU shows it.
class SoftwareWindow {
public:
    // `rasterFolder`: pictures kept rasterised there across windows, as the game keeps them across runs.
    explicit SoftwareWindow(int ownedSkins = 0,
                            std::optional<std::filesystem::path> rasterFolder = std::nullopt)
        : _folder(std::filesystem::temp_directory_path() /
                  ("lootline_frame_bench_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_folder);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_Init(SDL_INIT_VIDEO);
        TTF_Init();
        _surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        _sdl = SDL_CreateSoftwareRenderer(_surface);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_RenderSetLogicalSize(_sdl, engine::sdl::SdlRenderer::kCanvasWidth,
                                 engine::sdl::SdlRenderer::kCanvasHeight);
        renderer = std::make_unique<engine::sdl::SdlRenderer>(_sdl, _surface, engine::platform::FontFolder(),
                                                              rasterFolder);

        GameBoot::Options options;
        options.dataDir = _folder;
        options.seed = 7;
        _game = std::make_unique<GameBoot>(options);
        for (int i = 0; i < ownedSkins; ++i) {
            const int pick = engine::Random::Shared().Range(0, static_cast<int>(Data::AllWeapons.size()));
            PlayerData::WeaponsList.push_back(SkinInstances::InitWeaponSave(
                Data::AllWeapons[static_cast<std::size_t>(pick)], false, false));
        }
        _game->Engine().RunFrames(2);
    }
    ~SoftwareWindow() {
        _game.reset();
        renderer.reset();
        SDL_DestroyRenderer(_sdl);
        SDL_FreeSurface(_surface);
        TTF_Quit();
        SDL_Quit();
        std::filesystem::remove_all(_folder);
    }

    engine::Engine& Engine() { return _game->Engine(); }
    // Script steps (tap, wait, ...), each frame of a wait drawn as play draws it.
    bool Play(const std::string& script) {
        engine::ScriptDriver driver(_game->Engine());
        driver.onFrame = [this] { Frame(false); };
        std::string error;
        const bool ok = driver.Run(script, error);
        if (!ok) _error = error;
        return ok;
    }
    // The draw list of the engine's current frame, drawn (`whole`: even when nothing changed); its
    // time, and in `cpuMs` the CPU time it took.
    Clock::duration Frame(bool whole, double* cpuMs = nullptr) {
        _game->Engine().BuildDrawList(list);
        if (whole) renderer->Invalidate();
        const double cpu = ThreadCpuMs();
        const auto begin = Clock::now();
        renderer->Render(list);
        const auto spent = Clock::now() - begin;
        if (cpuMs) *cpuMs = ThreadCpuMs() - cpu;
        return spent;
    }
    const std::string& Error() const { return _error; }

    engine::DrawList list;
    std::unique_ptr<engine::sdl::SdlRenderer> renderer;

private:
    std::filesystem::path _folder;
    std::unique_ptr<GameBoot> _game;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _sdl = nullptr;
    std::string _error;
};

// Runs the game a frame per iteration and draws it (`whole`: even where nothing changed), timing the
// render and present alone.
FrameTimes DrawEachFrame(benchmark::State& state, SoftwareWindow& window, bool whole) {
    FrameTimes times;
    for (auto _ : state) {
        window.Engine().Frame(engine::Engine::kHeadlessFrame);
        double cpu = 0;
        const auto spent = window.Frame(whole, &cpu);
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
        times.Add(spent, cpu);
    }
    return times;
}

constexpr const char* kOpenFreeCase =
    "tap Game/Windows/HomeWindow/Content/CaseList/Content/CaseTile0\n"
    "wait 0.5\n"
    "tap Game/Windows/CaseViewWindow/Info/OpenButton\n";

// The still home screen as play runs it: the engine's frame, the draw list, and the renderer finding
// it equal to the one shown. `drawn` counts the frames that were drawn all the same (should be 0).
void BM_IdleHomeFrame(benchmark::State& state) {
    SoftwareWindow window;
    if (!window.Play("wait 2\n")) return state.SkipWithError(window.Error().c_str());
    FrameTimes times;
    int drawn = 0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        window.Engine().Frame(engine::Engine::kHeadlessFrame);
        window.Frame(false);
        times.Add(Clock::now() - begin);
        drawn += window.renderer->DrewLastFrame();
    }
    state.counters["drawn"] = drawn;
    state.counters["draw_commands"] = static_cast<double>(window.list.commands.size());
    times.Report(state);
}
BENCHMARK(BM_IdleHomeFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// Render and present of each frame of a case opening at 60 frames a second: the strip running from
// its start to its stop, then the drop view coming in. Cold: every picture is rasterised on the frame it
// first appears (a player's first opening of the case); warm: the rasters an earlier run kept are read.
void BM_RenderCaseOpening(benchmark::State& state) {
    const bool warm = state.range(0) != 0;
    const auto rasters = std::filesystem::temp_directory_path() /
                         ("lootline_frame_bench_rasters_" + std::to_string(::getpid()));
    std::filesystem::remove_all(rasters);
    if (warm) {
        SoftwareWindow earlier(0, rasters);
        if (!earlier.Play(std::string(kOpenFreeCase) + "wait 6\n"))
            return state.SkipWithError(earlier.Error().c_str());
    }
    SoftwareWindow window(0, warm ? std::optional(rasters) : std::nullopt);
    if (!window.Play(kOpenFreeCase)) return state.SkipWithError(window.Error().c_str());
    FrameTimes times = DrawEachFrame(state, window, false);
    times.Report(state);
    std::filesystem::remove_all(rasters);
}
BENCHMARK(BM_RenderCaseOpening)
    ->ArgName("warm")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(330);

// The drop view after the strip stopped: the won skin over its rarity glow, as it settles and after.
void BM_RenderDropView(benchmark::State& state) {
    SoftwareWindow window;
    if (!window.Play(std::string(kOpenFreeCase) + "wait 6\n"))
        return state.SkipWithError(window.Error().c_str());
    if (!window.Engine().Find("Game/Overlay/DropViewWindow")->ActiveInHierarchy())
        return state.SkipWithError("the drop view did not open");
    FrameTimes times = DrawEachFrame(state, window, true);
    times.Report(state);
}
BENCHMARK(BM_RenderDropView)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

// A full page of the inventory (a player owning 60 skins), drawn whole every frame.
void BM_RenderInventoryPage(benchmark::State& state) {
    SoftwareWindow window(60);
    if (!window.Play("tap Game/Windows/HomeWindow/Navigation/InventoryNav\nwait 1\n"))
        return state.SkipWithError(window.Error().c_str());
    FrameTimes times = DrawEachFrame(state, window, true);
    state.counters["draw_commands"] = static_cast<double>(window.list.commands.size());
    times.Report(state);
}
BENCHMARK(BM_RenderInventoryPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

// The collection book's case pages (a player owning 10,000 skins), each shown from the list and drawn at
// once: the page's rebuild, its frame and its render, pictures rasterised as they first appear. Every
// iteration shows the next case, so the first round over the cases is cold and the next ones warm.
void BM_ShowCollectionPageDrawn(benchmark::State& state) {
    SoftwareWindow window(10000);
    if (!window.Play("wait 3\ntap Game/Windows/HomeWindow/Navigation/ProfileNav\nwait 1\n"
                     "tap Game/Windows/ProfileWindow/ProfileMainWindow/CollectionCard\nwait 1\n"))
        return state.SkipWithError(window.Error().c_str());
    auto* book = CollectionBook::Instance;
    if (!book) return state.SkipWithError("no collection book in the scene");
    const std::vector<const Case*> cases = CollectionIndex::BookCases();
    FrameTimes times;
    std::size_t next = 0;
    for (auto _ : state) {
        const double cpu = ThreadCpuMs();
        const auto begin = Clock::now();
        book->ShowCase(cases[next++ % cases.size()]);
        window.Engine().Frame(engine::Engine::kHeadlessFrame);
        window.Frame(false);
        const auto spent = Clock::now() - begin;
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
        times.Add(spent, ThreadCpuMs() - cpu);
    }
    state.counters["cases"] = static_cast<double>(cases.size());
    times.Report(state);
}
BENCHMARK(BM_ShowCollectionPageDrawn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(48);

}  // namespace

namespace {

// Render and present of each frame of five strips stacked (a multi-open), from their start to the drop
// view, and of a battle's four players' strips side by side; cold and warm as for the single strip.
void BM_RenderManyStrips(benchmark::State& state) {
    const bool battle = state.range(0) != 0, warm = state.range(1) != 0;
    const std::string multi =
        "tap Game/Windows/HomeWindow/Content/CaseTabs/PaidTab\n"
        "tap Game/Windows/HomeWindow/Content/CaseList/Content/CaseTile0\n"
        "wait 0.5\n"
        "tap Game/Windows/CaseViewWindow/Info/Count5\n"
        "tap Game/Windows/CaseViewWindow/Info/OpenButton\n";
    const std::string fight =
        "tap Game/Windows/HomeWindow/Content/CaseTabs/BattlesTab\n"
        "tap Game/Windows/HomeWindow/Content/BattleBuilder/Picker/Content/Pick0\n"
        "tap Game/Windows/HomeWindow/Content/BattleBuilder/Picker/Content/Pick1\n"
        "tap Game/Windows/HomeWindow/Content/BattleBuilder/Opponents3\n"
        "tap Game/Windows/HomeWindow/Content/BattleBuilder/StartButton\n";
    const std::string& script = battle ? fight : multi;
    const auto rasters = std::filesystem::temp_directory_path() /
                         ("lootline_frame_bench_strips_" + std::to_string(::getpid()));
    std::filesystem::remove_all(rasters);
    if (warm) {
        SoftwareWindow earlier(0, rasters);
        PlayerData::SetMoney(1000);
        if (!earlier.Play(script + "wait 9\n")) return state.SkipWithError(earlier.Error().c_str());
    }
    SoftwareWindow window(0, warm ? std::optional(rasters) : std::nullopt);
    PlayerData::SetMoney(1000);
    if (!window.Play(script)) return state.SkipWithError(window.Error().c_str());
    FrameTimes times = DrawEachFrame(state, window, false);
    state.counters["draw_commands"] = static_cast<double>(window.list.commands.size());
    times.Report(state);
    std::filesystem::remove_all(rasters);
}
BENCHMARK(BM_RenderManyStrips)
    ->ArgNames({"battle", "warm"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(330);

}  // namespace
