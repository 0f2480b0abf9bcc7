/*
 * Takes the per-user folders from environment variables and the font folder from the running
 * program's location. A variable that is missing, empty or not an absolute path gives an empty
 * path.
 */
#include "engine/platform/Folders.h"

#include <windows.h>

#include <string>

namespace engine::platform {

namespace {

std::filesystem::path FromEnvironment(const wchar_t* variable) {
    // This size counts the closing null, the later length does not: a value of 4 characters gives
    // 5 here, then 4.
    const DWORD size = GetEnvironmentVariableW(variable, nullptr, 0);
    if (size == 0) return {};
    std::wstring value(size, L'\0');
    const DWORD got = GetEnvironmentVariableW(variable, value.data(), size);
    // A result of size or more means the value grew between the two calls.
    if (got == 0 || got >= size) return {};
    value.resize(got);
    const std::filesystem::path folder(value);
    return folder.is_absolute() ? folder / L"Lootline" : std::filesystem::path();
}

}  // namespace

std::filesystem::path DefaultDataFolder() { return FromEnvironment(L"APPDATA"); }
std::filesystem::path DefaultCacheFolder() { return FromEnvironment(L"LOCALAPPDATA"); }

std::filesystem::path FontFolder() { return ProgramFile().parent_path() / L"fonts"; }

std::filesystem::path ProgramFile() {
    std::wstring file(MAX_PATH, L'\0');
    for (;;) {
        const DWORD got = GetModuleFileNameW(nullptr, file.data(), static_cast<DWORD>(file.size()));
        if (got == 0) return {};
        // A full buffer means the path was cut, so it doubles, from 260 to 520 and on, until the
        // path fits.
        if (got < file.size()) {
            file.resize(got);
            return std::filesystem::path(file);
        }
        file.resize(file.size() * 2);  // truncated: a longer path than MAX_PATH
    }
}

}  // namespace engine::platform
