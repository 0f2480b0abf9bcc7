#include "engine/services/RealDevice.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

extern char** environ;

namespace engine {

namespace {

// A routing table has a default route when a line's destination (and, for IPv6, prefix length) is zero.
bool HasDefaultRoute(const std::filesystem::path& table, bool ipv6) {
    std::ifstream in(table);
    std::string line;
    if (!ipv6) std::getline(in, line);  // column titles
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string first, second;
        fields >> first >> second;
        if (ipv6) {
            // destination, prefix length, ..., device name last; the loopback device never counts.
            if (first != std::string(32, '0') || second != "00") continue;
            std::string field, device;
            while (fields >> field) device = field;
            if (!device.empty() && device != "lo") return true;
        } else {
            // interface, destination, gateway, flags (0x1 = up)
            std::string gateway, flags;
            fields >> gateway >> flags;
            if (second != "00000000" || first == "lo") continue;
            const long value = std::strtol(flags.c_str(), nullptr, 16);
            if (value & 0x1) return true;
        }
    }
    return false;
}

}  // namespace

struct RealDevice::Openers {
    std::mutex mutex;
    std::condition_variable finished;
    int running = 0;
};

RealDevice::RealDevice(Options options)
    : _options(std::move(options)), _openers(std::make_shared<Openers>()) {
    _dataFolder = _options.dataDir ? *_options.dataDir : DefaultDataFolder();
    std::error_code ec;
    std::filesystem::create_directories(_dataFolder, ec);
    if (ec || !std::filesystem::is_directory(_dataFolder))
        throw DeviceError("cannot use data folder " + _dataFolder.string() + ": " +
                          (ec ? ec.message() : "not a folder"));
}

RealDevice::~RealDevice() = default;

std::filesystem::path RealDevice::DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules say a relative value is to be ignored.
    if (xdg && *xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "lootline";
    const char* home = std::getenv("HOME");
    std::string homeDir = home && *home ? home : "";
    if (homeDir.empty()) {
        if (const passwd* entry = getpwuid(getuid())) homeDir = entry->pw_dir;
    }
    if (homeDir.empty()) throw DeviceError("cannot find the home folder; pass --data-dir DIR");
    return std::filesystem::path(homeDir) / ".local" / "share" / "lootline";
}

bool RealDevice::IsInternetReachable() const {
    if (_options.offline) return false;
    return HasDefaultRoute(_options.ipv4Routes, false) || HasDefaultRoute(_options.ipv6Routes, true);
}

bool RealDevice::OpenUrl(const std::string& url, OpenResult onResult) {
    const auto refuse = [&onResult] {
        if (onResult) onResult(false);
        return false;
    };
    if (!IsWebAddress(url)) return refuse();
    // An argument vector straight to the opener: no shell ever sees the address.
    std::string program = _options.opener;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return refuse();

    {
        std::lock_guard lock(_openers->mutex);
        ++_openers->running;
    }
    // The opener may take a while (or run the browser itself): the frame loop never waits for it.
    std::thread([openers = _openers, pid, onResult = std::move(onResult), grace = _options.startedAfter] {
        const auto deadline = std::chrono::steady_clock::now() + grace;
        int status = 0;
        bool heard = false;
        for (;;) {
            const pid_t done = waitpid(pid, &status, heard ? 0 : WNOHANG);
            if (done == pid || done < 0) {
                if (!heard && onResult)
                    onResult(done == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0);
                break;
            }
            if (!heard && std::chrono::steady_clock::now() >= deadline) {
                heard = true;
                if (onResult) onResult(true);
                continue;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::lock_guard lock(openers->mutex);
        --openers->running;
        openers->finished.notify_all();
    }).detach();
    return true;
}

void RealDevice::WaitForOpeners() {
    std::unique_lock lock(_openers->mutex);
    _openers->finished.wait(lock, [this] { return _openers->running == 0; });
}

void RealDevice::FixClock(LocalTime start, std::function<double()> secondsElapsed) {
    _fixedStart = start;
    _elapsed = std::move(secondsElapsed);
    _elapsedAtFix = _elapsed ? _elapsed() : 0;
}

LocalTime RealDevice::Now() const {
    if (_fixedStart) {
        const double seconds = _elapsed ? _elapsed() - _elapsedAtFix : 0;
        return *_fixedStart + std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0));
    }
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) %
                        std::chrono::seconds(1);
    const std::chrono::year_month_day date{std::chrono::year{local.tm_year + 1900},
                                           std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                           std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
    return LocalTime{std::chrono::local_days{date}} + std::chrono::hours{local.tm_hour} +
           std::chrono::minutes{local.tm_min} + std::chrono::seconds{local.tm_sec} + millis;
}

}  // namespace engine
