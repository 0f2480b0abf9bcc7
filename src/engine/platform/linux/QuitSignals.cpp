#include "engine/platform/QuitSignals.h"

#include <csignal>

namespace engine::platform {

namespace {
void (*quitHandler)() = nullptr;
extern "C" void OnQuitSignal(int) {
    if (quitHandler) quitHandler();
}
}  // namespace

void InstallQuitSignals(void (*onQuit)()) {
    quitHandler = onQuit;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // A closed terminal (or a logout that hangs it up) ends the game as a quit, so the save is written.
    sigaction(SIGHUP, &action, nullptr);
}

}  // namespace engine::platform
