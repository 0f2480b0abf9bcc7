#include "engine/platform/QuitSignals.h"

#include <windows.h>

namespace engine::platform {

namespace {
void (*quitHandler)() = nullptr;

BOOL WINAPI OnConsoleEvent(DWORD event) {
    switch (event) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
        case CTRL_CLOSE_EVENT:
        case CTRL_LOGOFF_EVENT:
        case CTRL_SHUTDOWN_EVENT:
            if (quitHandler) quitHandler();
            return TRUE;
        default:
            return FALSE;
    }
}
}  // namespace

// The window's own close button arrives through SDL as a quit event; these are the console's.
void InstallQuitSignals(void (*onQuit)()) {
    quitHandler = onQuit;
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

}  // namespace engine::platform
