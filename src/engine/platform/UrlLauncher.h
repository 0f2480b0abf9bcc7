#pragma once
// UrlLauncher: hands a web address to the system's browser and hears whether one started.
#include <chrono>
#include <functional>
#include <string>

namespace engine::platform {

struct UrlLaunch {
    std::string url;
    std::string opener;  // Linux: the program run with the address (looked up on PATH); Windows: unused
    // An opener still running after this long runs the browser itself: heard as started then.
    std::chrono::milliseconds startedAfter{5000};
    std::function<void(bool started)> heard;  // exactly once, maybe on another thread
    std::function<void()> finished;           // once the launch is over, after `heard`
};

// False when nothing could be started (then neither callback runs); the address is never seen by a shell.
bool LaunchUrl(UrlLaunch launch);

}  // namespace engine::platform
