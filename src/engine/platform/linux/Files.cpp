/*
 * Passes the path's own bytes to fopen, with no conversion needed.
 */
#include "engine/platform/Files.h"

namespace engine::platform {

std::FILE* OpenFile(const std::filesystem::path& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}

}  // namespace engine::platform
