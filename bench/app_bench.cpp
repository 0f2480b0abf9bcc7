// Start-up to the first frame (the game as a separate process, and its scene in process) and one frame
// of the game scene's logic.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/sdl/SdlDisplay.h"
#include "support/GameBoot.h"

extern char** environ;
namespace fs = std::filesystem;

namespace {

fs::path GameProgram() { return fs::read_symlink("/proc/self/exe").parent_path() / "lootline"; }

// A separate process each time, as a player starts it: wall time to exit and its peak resident memory.
void TapCentreOf(engine::Engine& engine, const engine::GameObject* obj) {
    const auto rect = obj->WorldRect();
    engine.QueueTap(rect.x + rect.w / 2, rect.y + rect.h / 2);
}

void BM_GameStartToFirstFrame(benchmark::State& state) {
    const std::string program = GameProgram().string();
    const fs::path data = fs::temp_directory_path() / ("lootline_bench_" + std::to_string(getpid()));
    std::string dataArg = data.string();
    std::vector<std::string> args{program,  "--headless", "--frames",   "1",
                                  "--seed", "7",          "--data-dir", dataArg};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    long peakKiB = 0;
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
            posix_spawn_file_actions_destroy(&actions);
            state.SkipWithError(("cannot start " + program).c_str());
            return;
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        const auto end = std::chrono::steady_clock::now();
        posix_spawn_file_actions_destroy(&actions);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game failed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        peakKiB = std::max(peakKiB, usage.ru_maxrss);
    }
    state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024.0;
    fs::remove_all(data);
}
BENCHMARK(BM_GameStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

fs::path BenchFolder(const char* name) {
    return fs::temp_directory_path() / (name + std::to_string(getpid()));
}

// The headless canvas opened, the game's scene built, one frame run, drawn and rasterised, all torn down.
void BM_GameSceneStartToFirstFrame(benchmark::State& state) {
    const fs::path data = BenchFolder("lootline_bench_start_");
    for (auto _ : state) {
        std::string error;
        engine::sdl::SdlDisplay::Options options;
        options.headless = true;
        auto display = engine::sdl::SdlDisplay::Open(options, error);
        if (!display) {
            state.SkipWithError(error.c_str());
            return;
        }
        GameBoot boot({.dataDir = data, .seed = 7});
        boot.Engine().Frame(engine::Engine::kHeadlessFrame);
        engine::DrawList list;
        boot.Engine().BuildDrawList(list);
        display->Renderer().Render(list);
    }
    fs::remove_all(data);
}
BENCHMARK(BM_GameSceneStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

// Frame logic of the game's home screen while its windows open and close: Frame plus BuildDrawList, no
// rasterising.
void BM_GameSceneFrame(benchmark::State& state) {
    const fs::path data = BenchFolder("lootline_bench_frame_");
    {
        GameBoot boot({.dataDir = data, .seed = 7});
        engine::Engine& engine = boot.Engine();
        engine.RunFrames(2);
        engine::GameObject* settings = engine.Find("Game/Windows/HomeWindow/Navigation/SettingsNav");
        engine::GameObject* back = engine.Find("Game/Windows/SettingsWindow/TopBar/BackButton");
        if (!settings || !back) {
            state.SkipWithError("the game scene has no settings window");
            return;
        }
        engine::DrawList list;
        int frame = 0;
        for (auto _ : state) {
            // Every 300 frames a window opens, and 150 frames later it closes again.
            if (frame % 300 == 0) TapCentreOf(engine, settings);
            if (frame % 300 == 150) TapCentreOf(engine, back);
            ++frame;
            engine.Frame(engine::Engine::kHeadlessFrame);
            engine.BuildDrawList(list);
            benchmark::DoNotOptimize(list.commands.data());
        }
    }
    fs::remove_all(data);
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
