/*
 * Builds the per-user folders from the XDG variables or, failing those, the home folder, and reads
 * the program's own path from /proc. Nothing is created on disk here.
 */
#include "engine/platform/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace engine::platform {

namespace {

std::filesystem::path Home() {
    const char* home = std::getenv("HOME");
    std::string folder = home && *home ? home : "";
    // An unset or empty HOME falls back to the password entry of the real user id.
    if (folder.empty()) {
        if (const passwd* entry = getpwuid(getuid())) folder = entry->pw_dir;
    }
    return folder;
}

// The XDG rules say a relative value is to be ignored.
std::filesystem::path Xdg(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value && value[0] == '/') return std::filesystem::path(value) / "lootline";
    const std::filesystem::path home = Home();
    // Joined to an empty home, the fallback would become the relative path .local/share/lootline,
    // which depends on the working directory.
    if (home.empty()) return {};
    return home / fallback / "lootline";
}

}  // namespace

std::filesystem::path DefaultDataFolder() { return Xdg("XDG_DATA_HOME", ".local/share"); }
std::filesystem::path DefaultCacheFolder() { return Xdg("XDG_CACHE_HOME", ".cache"); }

std::filesystem::path FontFolder() { return "/usr/share/fonts/truetype/dejavu"; }

std::filesystem::path ProgramFile() {
    std::error_code ec;
    std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : file;
}

}  // namespace engine::platform
