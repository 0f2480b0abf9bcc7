/*
 * Asks Windows for the process id and the peak working set, which comes in bytes and is returned
 * in KiB (3,145,728 gives 3072).
 */
#include "engine/platform/Process.h"

#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

namespace engine::platform {

unsigned long ProcessId() { return GetCurrentProcessId(); }

long PeakResidentKiB() {
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}

}  // namespace engine::platform
