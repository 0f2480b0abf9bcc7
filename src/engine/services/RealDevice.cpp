/*
 * Answers the Device questions from the machine through the platform helpers. Construction settles
 * the data folder or throws. OpenUrl counts each launch in the shared Openers until its finished
 * callback runs, and WaitForOpeners waits for that count to reach zero. Now reads the system clock
 * until FixClock replaces it with a chosen start.
 */
#include "engine/services/RealDevice.h"

#include <condition_variable>
#include <ctime>
#include <mutex>

#include "engine/platform/Folders.h"
#include "engine/platform/LocalCalendar.h"
#include "engine/platform/Network.h"
#include "engine/platform/PathText.h"
#include "engine/platform/UrlLauncher.h"

namespace engine {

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
    // The second test catches a path that exists but is not a folder, for which ec may be clear.
    if (ec || !std::filesystem::is_directory(_dataFolder))
        throw DeviceError("cannot use data folder " + platform::Utf8Of(_dataFolder) + ": " +
                          (ec ? ec.message() : "not a folder"));
}

RealDevice::~RealDevice() = default;

std::filesystem::path RealDevice::DefaultDataFolder() {
    std::filesystem::path folder = platform::DefaultDataFolder();
    if (folder.empty()) throw DeviceError("cannot find the home folder; pass --data-dir DIR");
    return folder;
}

bool RealDevice::IsInternetReachable() const {
    if (_options.offline) return false;
    return platform::HasDefaultRoute({_options.ipv4Routes, _options.ipv6Routes});
}

bool RealDevice::OpenUrl(const std::string& url, OpenResult onResult) {
    if (IsWebAddress(url)) {
        {
            std::lock_guard lock(_openers->mutex);
            // Counted before the launch, because the finished callback may run on another thread
            // before LaunchUrl returns; counting afterwards could take the count below zero.
            ++_openers->running;
        }
        // Holds the shared Openers and not `this`, so it can still run after the device is gone.
        const auto finished = [openers = _openers] {
            std::lock_guard lock(openers->mutex);
            --openers->running;
            openers->finished.notify_all();
        };
        if (platform::LaunchUrl({url, _options.opener, _options.startedAfter, onResult, finished}))
            return true;
        // A failed launch gives its count back here, which relies on LaunchUrl not calling
        // finished when it returns false.
        finished();
    }
    // Reached by refused addresses and failed launches alike; the caller hears the result before
    // OpenUrl returns.
    if (onResult) onResult(false);
    return false;
}

void RealDevice::WaitForOpeners() {
    std::unique_lock lock(_openers->mutex);
    _openers->finished.wait(lock, [this] { return _openers->running == 0; });
}

void RealDevice::FixClock(LocalTime start, std::function<double()> secondsElapsed) {
    _fixedStart = start;
    _elapsed = std::move(secondsElapsed);
    // Remembers the reading at this moment, so Now() begins exactly at `start`. With 12.5 at the
    // fix and 14.0 later, Now() is start plus 1500 ms. Without a function the clock stands still.
    _elapsedAtFix = _elapsed ? _elapsed() : 0;
}

LocalTime RealDevice::Now() const {
    if (_fixedStart) {
        const double seconds = _elapsed ? _elapsed() - _elapsedAtFix : 0;
        return *_fixedStart + std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0));
    }
    const auto now = std::chrono::system_clock::now();
    const std::tm local = platform::LocalCalendar(std::chrono::system_clock::to_time_t(now));
    // The calendar fields stop at whole seconds, so the milliseconds are taken from the same
    // instant and added at the end.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) %
                        std::chrono::seconds(1);
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 0 mean January 2026.
    const std::chrono::year_month_day date{std::chrono::year{local.tm_year + 1900},
                                           std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                           std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
    return LocalTime{std::chrono::local_days{date}} + std::chrono::hours{local.tm_hour} +
           std::chrono::minutes{local.tm_min} + std::chrono::seconds{local.tm_sec} + millis;
}

}  // namespace engine
