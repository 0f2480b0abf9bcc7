/*
 * Looks only at the environment and opens no display; a variable that is set but empty does not
 * count.
 */
#include "engine/platform/Display.h"

#include <cstdlib>
#include <initializer_list>

namespace engine::platform {

bool DisplayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

}  // namespace engine::platform
