/*
 * Looks for the assets folder by testing candidates in a fixed order for one marker file, and
 * reports the places tried when none has it.
 */
#include "app/AssetFolder.h"

#include <system_error>

#include "engine/platform/Folders.h"

namespace fs = std::filesystem;

// The empty check matters: an empty path joined with data/Config.json would be relative and match
// against the current directory. The error_code overload makes an unreadable folder count as false
// instead of throwing.
bool AssetFolder::Holds(const fs::path& folder) {
    std::error_code ec;
    return !folder.empty() && fs::is_regular_file(folder / "data" / "Config.json", ec);
}

std::optional<fs::path> AssetFolder::Find(const fs::path& chosen, const fs::path& exe,
                                          const fs::path& installed, const fs::path& sourceTree,
                                          std::string& error) {
    // A chosen folder is final: when it fails there is no fallback to the other places.
    if (!chosen.empty()) {
        if (Holds(chosen)) return chosen;
        error = "no game assets in " + chosen.string() + " (it has no data/Config.json)";
        return std::nullopt;
    }
    std::string tried;
    if (!exe.empty()) {
        // The path is normalised as text only: /opt/bin/game with ../share becomes /opt/share.
        const fs::path besideProgram = (exe.parent_path() / installed).lexically_normal();
        if (Holds(besideProgram)) return besideProgram;
        tried = besideProgram.string();
    }
    // A packaged build knows no source tree.
    if (Holds(sourceTree)) return sourceTree;
    if (!sourceTree.empty()) tried += (tried.empty() ? "" : ", ") + sourceTree.string();
    error = "cannot find the game's assets (tried " + tried + "); name their folder with --assets DIR";
    return std::nullopt;
}

std::optional<fs::path> AssetFolder::FindForThisProgram(const fs::path& chosen, std::string& error) {
    return Find(chosen, engine::platform::ProgramFile(), LOOTLINE_INSTALLED_ASSETS, LOOTLINE_ASSET_DIR,
                error);
}
