#pragma once
// Device: the services of the machine the game runs on (data folder, internet, browser, local clock).
#include <filesystem>
#include <functional>
#include <string>

#include "engine/services/LocalTime.h"

namespace engine {

class Device {
public:
    virtual ~Device() = default;
    // The persistent data folder of the game; it exists.
    virtual const std::filesystem::path& DataFolder() const = 0;
    virtual bool IsInternetReachable() const = 0;
    // Hears once whether the system browser was started for the address. It may be called on another
    // thread: hand its effects to the main thread.
    using OpenResult = std::function<void(bool started)>;
    // Opens an http or https address in the system browser; false (and nothing opened) for any other
    // text or when the opener cannot be run. `onResult`, when given, hears the outcome in every case.
    virtual bool OpenUrl(const std::string& url, OpenResult onResult = {}) = 0;
    // The local date and time.
    virtual LocalTime Now() const = 0;

    // An http:// or https:// address with a host and no blanks or control characters.
    static bool IsWebAddress(const std::string& url);
};

}  // namespace engine
