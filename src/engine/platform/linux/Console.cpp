#include "engine/platform/Console.h"

namespace engine::platform {

// The terminal's streams are the program's own already.
void UseStartingConsole() {}

}  // namespace engine::platform
