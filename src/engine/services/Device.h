#pragma once
// Device: the services of the machine the game runs on (data folder, internet, browser, local clock).
#include <filesystem>
#include <string>

#include "engine/services/LocalTime.h"

namespace engine {

class Device {
public:
    virtual ~Device() = default;
    // The persistent data folder of the game; it exists.
    virtual const std::filesystem::path& DataFolder() const = 0;
    virtual bool IsInternetReachable() const = 0;
    // Opens an http or https address in the system browser; false (and nothing opened) for any other text.
    virtual bool OpenUrl(const std::string& url) = 0;
    // The local date and time.
    virtual LocalTime Now() const = 0;

    // An http:// or https:// address with a host and no blanks or control characters.
    static bool IsWebAddress(const std::string& url);
};

}  // namespace engine
