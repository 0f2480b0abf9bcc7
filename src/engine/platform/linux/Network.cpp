#include "engine/platform/Network.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace engine::platform {

namespace {

// A routing table has a default route when a line's destination (and, for IPv6, prefix length) is zero.
bool TableHasDefaultRoute(const std::filesystem::path& table, bool ipv6) {
    std::ifstream in(table);
    std::string line;
    if (!ipv6) std::getline(in, line);  // column titles
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string first, second;
        fields >> first >> second;
        if (ipv6) {
            // destination, prefix length, ..., device name last; the loopback device never counts.
            if (first != std::string(32, '0') || second != "00") continue;
            std::string field, device;
            while (fields >> field) device = field;
            if (!device.empty() && device != "lo") return true;
        } else {
            // interface, destination, gateway, flags (0x1 = up)
            std::string gateway, flags;
            fields >> gateway >> flags;
            if (second != "00000000" || first == "lo") continue;
            const long value = std::strtol(flags.c_str(), nullptr, 16);
            if (value & 0x1) return true;
        }
    }
    return false;
}

}  // namespace

bool HasDefaultRoute(const RouteTables& tables) {
    return TableHasDefaultRoute(tables.ipv4, false) || TableHasDefaultRoute(tables.ipv6, true);
}

}  // namespace engine::platform
