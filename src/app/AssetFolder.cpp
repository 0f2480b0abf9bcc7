#include "app/AssetFolder.h"

#include <system_error>

namespace fs = std::filesystem;

bool AssetFolder::Holds(const fs::path& folder) {
    std::error_code ec;
    return !folder.empty() && fs::is_regular_file(folder / "data" / "Config.json", ec);
}

std::optional<fs::path> AssetFolder::Find(const fs::path& chosen, const fs::path& exe,
                                          const fs::path& installed, const fs::path& sourceTree,
                                          std::string& error) {
    if (!chosen.empty()) {
        if (Holds(chosen)) return chosen;
        error = "no game assets in " + chosen.string() + " (it has no data/Config.json)";
        return std::nullopt;
    }
    std::string tried;
    if (!exe.empty()) {
        const fs::path besideProgram = (exe.parent_path() / installed).lexically_normal();
        if (Holds(besideProgram)) return besideProgram;
        tried = besideProgram.string() + ", ";
    }
    if (Holds(sourceTree)) return sourceTree;
    error = "cannot find the game's assets (tried " + tried + sourceTree.string() +
            "); name their folder with --assets DIR";
    return std::nullopt;
}

std::optional<fs::path> AssetFolder::FindForThisProgram(const fs::path& chosen, std::string& error) {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return Find(chosen, ec ? fs::path() : exe, LOOTLINE_INSTALLED_ASSETS, LOOTLINE_ASSET_DIR, error);
}
