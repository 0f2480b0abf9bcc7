#pragma once
// QuitSignals: the system's ways of asking a program to end (Linux: SIGINT, SIGTERM; Windows: Ctrl+C,
// Ctrl+Break, the console closing) call `onQuit`, which may only store a lock-free atomic.
namespace engine::platform {

void InstallQuitSignals(void (*onQuit)());

}  // namespace engine::platform
