#pragma once
// FakeDevice: a Device for tests with settable reachability and clock, recording the addresses opened.
#include <vector>

#include "engine/services/Device.h"

namespace engine {

class FakeDevice : public Device {
public:
    explicit FakeDevice(std::filesystem::path dataFolder, LocalTime now = {});

    const std::filesystem::path& DataFolder() const override { return _dataFolder; }
    bool IsInternetReachable() const override { return _reachable; }
    // Refuses what the real device refuses; records what it would open. The result is heard at once,
    // on the calling thread: started unless SetBrowserStarts(false).
    bool OpenUrl(const std::string& url, OpenResult onResult = {}) override;
    LocalTime Now() const override { return _now; }

    void SetReachable(bool reachable) { _reachable = reachable; }
    // Whether the browser starts for the addresses opened from now on.
    void SetBrowserStarts(bool starts) { _browserStarts = starts; }
    void SetNow(LocalTime now) { _now = now; }
    void Advance(std::chrono::milliseconds by) { _now += by; }
    const std::vector<std::string>& OpenedUrls() const { return _opened; }

private:
    std::filesystem::path _dataFolder;
    LocalTime _now;
    bool _reachable = true;
    bool _browserStarts = true;
    std::vector<std::string> _opened;
};

}  // namespace engine
