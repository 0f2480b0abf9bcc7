#include "engine/services/FakeDevice.h"

namespace engine {

FakeDevice::FakeDevice(std::filesystem::path dataFolder, LocalTime now)
    : _dataFolder(std::move(dataFolder)), _now(now) {
    std::filesystem::create_directories(_dataFolder);
}

bool FakeDevice::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) return false;
    _opened.push_back(url);
    return true;
}

}  // namespace engine
