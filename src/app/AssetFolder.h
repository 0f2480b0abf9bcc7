#pragma once
// AssetFolder: finds the game's assets: a folder named on the command line, the installed copy beside
// the program, or the source tree's for a build folder.
#include <filesystem>
#include <optional>
#include <string>

class AssetFolder {
public:
    // True when `folder` holds the game's assets (its data/Config.json is there).
    static bool Holds(const std::filesystem::path& folder);
    // `chosen` when not empty, else <folder of exe>/<installed> when it holds the assets, else `sourceTree`;
    // nothing when none of them does, with `error` naming every folder tried.
    static std::optional<std::filesystem::path> Find(const std::filesystem::path& chosen,
                                                     const std::filesystem::path& exe,
                                                     const std::filesystem::path& installed,
                                                     const std::filesystem::path& sourceTree,
                                                     std::string& error);
    // Find() for this program, from the program's own file and the folders the build knows.
    static std::optional<std::filesystem::path> FindForThisProgram(const std::filesystem::path& chosen,
                                                                   std::string& error);
};
