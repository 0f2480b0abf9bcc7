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
    // Refuses what the real device refuses; records what it would open.
    bool OpenUrl(const std::string& url) override;
    LocalTime Now() const override { return _now; }

    void SetReachable(bool reachable) { _reachable = reachable; }
    void SetNow(LocalTime now) { _now = now; }
    void Advance(std::chrono::milliseconds by) { _now += by; }
    const std::vector<std::string>& OpenedUrls() const { return _opened; }

private:
    std::filesystem::path _dataFolder;
    LocalTime _now;
    bool _reachable = true;
    std::vector<std::string> _opened;
};

}  // namespace engine
