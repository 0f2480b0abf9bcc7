#include "engine/platform/Display.h"

namespace engine::platform {

// A desktop session always has its display.
bool DisplayNamed() { return true; }

}  // namespace engine::platform
