#include "engine/platform/Process.h"

#include <windows.h>

namespace engine::platform {

unsigned long ProcessId() { return GetCurrentProcessId(); }

}  // namespace engine::platform
