#pragma once
// Network: whether the machine has a default route, the sign that the internet may be reached (no
// packet is sent).
#include <filesystem>

namespace engine::platform {

struct RouteTables {
    // Linux reads its routing tables from these files; Windows asks the system and reads no file.
    std::filesystem::path ipv4 = "/proc/net/route";
    std::filesystem::path ipv6 = "/proc/net/ipv6_route";
};

bool HasDefaultRoute(const RouteTables& tables);

}  // namespace engine::platform
