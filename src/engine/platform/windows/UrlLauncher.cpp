#include "engine/platform/UrlLauncher.h"

// shellapi.h needs the types of windows.h first.
#include <windows.h>
// (after windows.h)
#include <shellapi.h>

#include "engine/platform/windows/Wide.h"

namespace engine::platform {

// The shell starts the browser registered for the address's scheme; its answer says whether one started.
bool LaunchUrl(UrlLaunch launch) {
    const std::wstring url = Widen(launch.url);
    const auto answer = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (answer <= 32) return false;
    if (launch.heard) launch.heard(true);
    if (launch.finished) launch.finished();
    return true;
}

}  // namespace engine::platform
