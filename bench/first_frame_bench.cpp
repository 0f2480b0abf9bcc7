// Start to first frame, each run a process of its own as a player starts it: the game headless with the
// whole catalogue against the floor, a bare SDL2 program opening the same canvas (bench/floor). Both
// report the time from main() to their first presented frame and the steady clock's time then, from which
// the whole process's time to it (loading its libraries included) is told; the processes' CPU time and
// the game's own peak memory are read too.
// Cold: the picture cache folder is empty each time; warm: it holds what earlier runs left.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;
namespace fs = std::filesystem;

namespace {

struct Run {
    bool ok = false;
    double firstFrameMs = 0;  // as the program reports it, from main()
    double processMs = 0;     // from the spawn to the first frame
    double wallMs = 0;        // start to exit
    double cpuMs = 0;         // user and system time of the whole process, less upset by a busy machine
    long peakKiB = 0;         // as the game reports it (its own: the kernel hands a spawning parent's on)
};

// Runs `args` with `extraEnv` added, reading its standard output for "first frame X ms after start".
Run Start(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    std::vector<std::string> env(extraEnv);
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> argv, envp;
    std::vector<std::string> argsCopy(args);
    for (auto& a : argsCopy) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    const double startSeconds = std::chrono::duration<double>(start.time_since_epoch()).count();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; spawned == 0 && (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
    close(pipeFds[0]);
    if (spawned != 0) return {};
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    Run run;
    run.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    const auto at = out.find("first frame ");
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && at != std::string::npos;
    if (!run.ok) return run;
    run.firstFrameMs = std::stod(out.substr(at + 12));
    if (const auto clock = out.find(", at ", at); clock != std::string::npos)
        run.processMs = (std::stod(out.substr(clock + 5)) - startSeconds) * 1000.0;
    if (const auto peak = out.find("peak memory "); peak != std::string::npos)
        run.peakKiB = std::stol(out.substr(peak + 12));
    return run;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_FirstFrameAgainstFloor(benchmark::State& state) {
    const bool warm = state.range(0) != 0;
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path scratch = fs::temp_directory_path() / ("lootline_first_frame_" + std::to_string(getpid()));
    const fs::path data = scratch / "data", cache = scratch / "cache";
    const std::vector<std::string> game{(bin / "lootline").string(),
                                        "--headless",
                                        "--frames",
                                        "1",
                                        "--seed",
                                        "7",
                                        "--data-dir",
                                        data.string(),
                                        "--profile"};
    const std::vector<std::string> floor{(bin / "lootline_floor").string()};
    const std::vector<std::string> env{"XDG_CACHE_HOME=" + cache.string()};
    fs::remove_all(scratch);
    if (warm) Start(game, env);  // fills the cache
    std::vector<double> gameMs, floorMs, gameProcess, floorProcess, gameWall, floorWall, gameCpu, floorCpu;
    long peakKiB = 0;
    for (auto _ : state) {
        if (!warm) fs::remove_all(cache);
        fs::remove_all(data);
        const Run base = Start(floor, env);
        const Run run = Start(game, env);
        if (!base.ok || !run.ok) {
            state.SkipWithError("the game or the floor program failed (are both built?)");
            break;
        }
        state.SetIterationTime(run.firstFrameMs / 1000.0);
        gameMs.push_back(run.firstFrameMs);
        floorMs.push_back(base.firstFrameMs);
        gameProcess.push_back(run.processMs);
        floorProcess.push_back(base.processMs);
        gameWall.push_back(run.wallMs);
        floorWall.push_back(base.wallMs);
        gameCpu.push_back(run.cpuMs);
        floorCpu.push_back(base.cpuMs);
        peakKiB = std::max(peakKiB, run.peakKiB);
    }
    fs::remove_all(scratch);
    state.counters["first_frame_ms"] = Median(gameMs);
    state.counters["floor_first_frame_ms"] = Median(floorMs);
    state.counters["over_floor"] = Median(floorMs) > 0 ? Median(gameMs) / Median(floorMs) : 0;
    state.counters["process_first_frame_ms"] = Median(gameProcess);
    state.counters["floor_process_first_frame_ms"] = Median(floorProcess);
    state.counters["process_over_floor"] =
        Median(floorProcess) > 0 ? Median(gameProcess) / Median(floorProcess) : 0;
    state.counters["exit_ms"] = Median(gameWall);
    state.counters["floor_exit_ms"] = Median(floorWall);
    state.counters["process_cpu_ms"] = Median(gameCpu);
    state.counters["floor_process_cpu_ms"] = Median(floorCpu);
    state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024.0;
}
BENCHMARK(BM_FirstFrameAgainstFloor)
    ->ArgName("warm")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

}  // namespace
