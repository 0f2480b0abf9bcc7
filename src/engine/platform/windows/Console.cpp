#include "engine/platform/Console.h"

#include <windows.h>

#include <cstdio>

namespace engine::platform {

namespace {
// A stream already going somewhere (a file, a pipe) stays where it goes.
bool Goes(DWORD which) {
    HANDLE handle = GetStdHandle(which);
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}
}  // namespace

void UseStartingConsole() {
    const bool out = Goes(STD_OUTPUT_HANDLE), err = Goes(STD_ERROR_HANDLE);
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;  // started from the desktop: no console
    if (!out) std::freopen("CONOUT$", "w", stdout);
    if (!err) std::freopen("CONOUT$", "w", stderr);
}

}  // namespace engine::platform
