#include "engine/platform/Network.h"

// In this order: iphlpapi.h needs winsock2.h and windows.h before it.
#include <winsock2.h>
// (after winsock2.h)
#include <windows.h>
// (after windows.h)
#include <iphlpapi.h>

#include <vector>

namespace engine::platform {

bool HasDefaultRoute(const RouteTables&) {
    ULONG size = 0;
    if (GetIpForwardTable(nullptr, &size, FALSE) != ERROR_INSUFFICIENT_BUFFER || size == 0) return false;
    std::vector<unsigned char> buffer(size);
    auto* table = reinterpret_cast<MIB_IPFORWARDTABLE*>(buffer.data());
    if (GetIpForwardTable(table, &size, FALSE) != NO_ERROR) return false;
    for (DWORD i = 0; i < table->dwNumEntries; ++i)
        if (table->table[i].dwForwardDest == 0 && table->table[i].dwForwardMask == 0) return true;
    return false;
}

}  // namespace engine::platform
