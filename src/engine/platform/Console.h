#pragma once
// Console: a windowed program started from a console speaks there. On Windows a program with a window
// of its own has no console; started from one, it joins it, so --version and --help print there and
// Ctrl+C reaches the quit notice. Nothing to do on Linux.
namespace engine::platform {

void UseStartingConsole();

}  // namespace engine::platform
