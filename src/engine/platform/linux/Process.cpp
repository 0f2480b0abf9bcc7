#include "engine/platform/Process.h"

#include <unistd.h>

namespace engine::platform {

unsigned long ProcessId() { return static_cast<unsigned long>(::getpid()); }

}  // namespace engine::platform
