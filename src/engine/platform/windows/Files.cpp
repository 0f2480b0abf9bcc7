/*
 * Opens through the wide-character call, so names outside the narrow code page work.
 */
#include "engine/platform/Files.h"

#include "engine/platform/windows/Wide.h"

namespace engine::platform {

std::FILE* OpenFile(const std::filesystem::path& path, const char* mode) {
    return _wfopen(path.c_str(), Widen(mode).c_str());
}

}  // namespace engine::platform
