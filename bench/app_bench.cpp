// Start-up to the first frame (the game as a separate process; the demo scene in process) and one
// frame of the demo scene's logic.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/sdl/SdlDisplay.h"
#include "engine/services/FakeDevice.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/RecordingAudio.h"
#include "engine/services/Services.h"
#include "scene/BuildScene.h"

extern char** environ;
namespace fs = std::filesystem;

namespace {

fs::path GameProgram() { return fs::read_symlink("/proc/self/exe").parent_path() / "lootline"; }

// A separate process each time, as a player starts it: wall time to exit and its peak resident memory.
void BM_GameStartToFirstFrame(benchmark::State& state) {
    const std::string program = GameProgram().string();
    const fs::path data = fs::temp_directory_path() / ("lootline_bench_" + std::to_string(getpid()));
    std::string dataArg = data.string();
    std::vector<std::string> args{program, "--headless", "--frames", "1", "--seed", "7", "--data-dir", dataArg};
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

// The headless canvas opened, the demo scene built, one frame run, drawn and rasterised, all torn down.
void BM_DemoSceneStartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        engine::sdl::SdlDisplay::Options options;
        options.headless = true;
        auto display = engine::sdl::SdlDisplay::Open(options, error);
        if (!display) {
            state.SkipWithError(error.c_str());
            return;
        }
        engine::RecordingAudio audio;
        engine::FakeDevice device(fs::temp_directory_path() / "lootline_bench_start");
        engine::LocalAdNetwork ads(nullptr);
        engine::Services services{audio, device, ads, &ads, engine::DeploymentSettings::Load()};
        auto engine = std::make_unique<engine::Engine>();
        BuildScene(*engine, services);
        engine->Frame(engine::Engine::kHeadlessFrame);
        engine::DrawList list;
        engine->BuildDrawList(list);
        display->Renderer().Render(list);
        ads.Shutdown();
    }
}
BENCHMARK(BM_DemoSceneStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

// Frame logic of the demo scene while its strip moves: Frame plus BuildDrawList, no rasterising.
void BM_DemoSceneFrame(benchmark::State& state) {
    engine::RecordingAudio audio;
    engine::FakeDevice device(fs::temp_directory_path() / "lootline_bench_frame");
    engine::LocalAdNetwork ads(nullptr);
    engine::Services services{audio, device, ads, &ads, engine::DeploymentSettings::Load()};
    auto engine = std::make_unique<engine::Engine>();
    BuildScene(*engine, services);
    engine->RunFrames(2);
    engine::GameObject* spin = engine->Find("Home/SpinButton");
    const auto rect = spin->WorldRect();
    engine::DrawList list;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 300 == 0) engine->QueueTap(rect.x + rect.w / 2, rect.y + rect.h / 2);
        engine->Frame(engine::Engine::kHeadlessFrame);
        engine->BuildDrawList(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    ads.Shutdown();
}
BENCHMARK(BM_DemoSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
