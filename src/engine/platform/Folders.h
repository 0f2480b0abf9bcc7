#pragma once
// Folders: where this system keeps a program's data and its throwaway cache, and where the running
// program itself lies. An empty path means the system does not say.
#include <filesystem>

namespace engine::platform {

// Linux: $XDG_DATA_HOME/lootline or ~/.local/share/lootline; Windows: %APPDATA%\Lootline.
std::filesystem::path DefaultDataFolder();
// Linux: $XDG_CACHE_HOME/lootline or ~/.cache/lootline; Windows: %LOCALAPPDATA%\Lootline.
std::filesystem::path DefaultCacheFolder();
// The folder of the DejaVu fonts the game draws with. Linux: Debian's fonts-dejavu-core folder;
// Windows: fonts/ beside the program.
std::filesystem::path FontFolder();
// The running program's own file (its folder holds, or leads to, the assets).
std::filesystem::path ProgramFile();

}  // namespace engine::platform
