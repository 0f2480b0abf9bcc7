#pragma once
// Files: a C stream on a path, whatever characters the path holds.
#include <cstdio>
#include <filesystem>

namespace engine::platform {

// As std::fopen; nullptr with errno set on failure.
std::FILE* OpenFile(const std::filesystem::path& path, const char* mode);

}  // namespace engine::platform
