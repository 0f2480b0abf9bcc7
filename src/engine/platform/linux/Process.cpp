#include "engine/platform/Process.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace engine::platform {

unsigned long ProcessId() { return static_cast<unsigned long>(::getpid()); }

long PeakResidentKiB() {
    // This process's own peak: a parent's, which the kernel hands on through a spawn, is not in it.
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    long kib = 0;
    char line[256];
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0 && std::sscanf(line + 6, "%ld", &kib) == 1) break;
    std::fclose(status);
    return kib;
}

}  // namespace engine::platform
