/*
 * Makes its data folder on construction and answers OpenUrl without a browser: an accepted address
 * is recorded before the callback runs, even when the browser is set not to start.
 */
#include "engine/services/FakeDevice.h"

namespace engine {

FakeDevice::FakeDevice(std::filesystem::path dataFolder, LocalTime now)
    : _dataFolder(std::move(dataFolder)), _now(now) {
    std::filesystem::create_directories(_dataFolder);
}

bool FakeDevice::OpenUrl(const std::string& url, OpenResult onResult) {
    const bool accepted = IsWebAddress(url);
    if (accepted) _opened.push_back(url);
    if (onResult) onResult(accepted && _browserStarts);
    return accepted;
}

}  // namespace engine
