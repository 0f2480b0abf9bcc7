#pragma once
// App: one run of the game as the command line asks: window or headless, script, frames, profile.
#include <chrono>
#include <iosfwd>

#include "app/AppOptions.h"

class App {
public:
    explicit App(AppOptions options,
                 std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now())
        : _options(std::move(options)), _started(started) {}
    // Another game holds the data folder; nothing was read or written.
    static constexpr int kExitFolderBusy = 3;
    static constexpr int kExitNoDisplay = 2;  // a window was asked for where there is no display

    // The exit status: 0 done, 1 a failure (named on `err`), kExitNoDisplay, kExitFolderBusy.
    int Run(std::ostream& out, std::ostream& err);

private:
    AppOptions _options;
    std::chrono::steady_clock::time_point _started;
};
