#pragma once
// AppOptions: the command line of the game, read into settings or refused with a clear message.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/LocalTime.h"

struct AppOptions {
    bool headless = false;
    std::string script;
    std::string dataDir;
    std::optional<std::uint64_t> seed;
    bool offline = false;
    std::optional<engine::LocalTime> now;
    int frames = 0;  // 0: no limit
    bool profile = false;
    bool help = false;
    bool version = false;
    std::string assets;  // empty: the installed assets, or the source tree's
    // A crash game's seed text to check: print its hash and crash point, then exit.
    std::optional<std::string> verifyCrash;
    // Copy the save out of the data folder, or a save file into it, then exit.
    std::string exportSave;
    std::string importSave;

    // Reads argv[1..]; on a fault returns nothing and sets `error` (one line, no program name).
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};
