#pragma once
// Display: whether a window can be opened at all. Linux: an X11 or Wayland session names its display, and
// a driver chosen through SDL_VIDEODRIVER (a console, a test's dummy) is the player's own call. Windows:
// always.
namespace engine::platform {

bool DisplayNamed();

}  // namespace engine::platform
