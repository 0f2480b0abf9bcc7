#pragma once
// RealDevice: the Device of this machine (its data folder, routing table, browser opener, local clock).
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/services/Device.h"

namespace engine {

// The data folder cannot be found or made; the message says which folder and why.
class DeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RealDevice : public Device {
public:
    struct Options {
        std::optional<std::filesystem::path> dataDir;  // --data-dir; else XDG data home
        bool offline = false;                          // --offline
        std::string opener = "xdg-open";               // Linux: looked up on PATH
        // An opener still running after this long runs the browser itself (it started): it is heard as
        // started then, and reaped whenever it ends.
        std::chrono::milliseconds startedAfter{5000};
        std::filesystem::path ipv4Routes = "/proc/net/route";
        std::filesystem::path ipv6Routes = "/proc/net/ipv6_route";
    };
    // Throws DeviceError when the data folder cannot be made.
    explicit RealDevice(Options options);
    ~RealDevice() override;

    const std::filesystem::path& DataFolder() const override { return _dataFolder; }
    // Online when the machine has a default route; no packet is sent.
    bool IsInternetReachable() const override;
    // Through platform/UrlLauncher. On Linux the opener runs apart; a worker thread waits for it and
    // hears the result: started when it ends with status 0 (or is still running after startedAfter),
    // not started otherwise. On Windows the shell's answer says it at once.
    bool OpenUrl(const std::string& url, OpenResult onResult = {}) override;
    LocalTime Now() const override;

    // From now on Now() is `start` plus the seconds the clock has advanced since this call (--now).
    void FixClock(LocalTime start, std::function<double()> secondsElapsed);
    // Waits for every opener started so far to finish and its result to be heard; tests use it, the
    // game never needs to.
    void WaitForOpeners();

    // The folder the data lives in without --data-dir (platform/Folders); throws DeviceError when unknown.
    static std::filesystem::path DefaultDataFolder();

private:
    struct Openers;  // shared with the waiting workers, which may outlive the device

    Options _options;
    std::filesystem::path _dataFolder;
    std::shared_ptr<Openers> _openers;
    std::optional<LocalTime> _fixedStart;
    std::function<double()> _elapsed;
    double _elapsedAtFix = 0;
};

}  // namespace engine
