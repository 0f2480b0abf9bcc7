#pragma once
// RegularFile: a whole regular file read without ever waiting on a pipe or a device, and never past a limit.
#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/FileRead.h"

namespace engine::platform {

// Reads the file at `path` into `text` when it is a regular file of at most `limit` bytes. Anything but Read
// leaves `text` empty; for Denied and Failed, `reason` holds the system's words.
FileReadStatus ReadRegularFile(const std::filesystem::path& path, std::size_t limit, std::string& text,
                               std::string& reason);

// Something stands at `path` that this user may not open for reading.
bool OpenForReadDenied(const std::filesystem::path& path);

}  // namespace engine::platform
