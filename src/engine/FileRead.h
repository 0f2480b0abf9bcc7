#pragma once
// FileRead: the one way the game reads a whole file: opened without blocking, read only when it is a
// regular file, and never past a size limit that fits the file's kind.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

enum class FileReadStatus { Read, Missing, NotAFile, TooLarge, Denied, Failed };

struct FileLimit {
    // A save of well over 200,000 skins (about 190 bytes each) fits; so do its backups and imports.
    static constexpr std::size_t kSave = std::size_t{256} << 20;
    static constexpr std::size_t kStatistics = std::size_t{64} << 20;
    static constexpr std::size_t kCatalogue = std::size_t{16} << 20;  // one authored asset file
    static constexpr std::size_t kScript = std::size_t{16} << 20;
    static constexpr std::size_t kPicture = std::size_t{16} << 20;  // one SVG of the assets
    static constexpr std::size_t kFont = std::size_t{32} << 20;     // DejaVu Sans is under 1 MB
    static constexpr std::size_t kSmall = std::size_t{1} << 20;     // preferences, settings
};

// Reads the file at `path` into `text`. Anything but Read leaves `text` empty and says why in `reason`
// (in words for a message; the path is not in it). A FIFO, a device, a folder or a link to one of them
// is NotAFile and is never waited on.
FileReadStatus ReadFile(const std::filesystem::path& path, std::size_t limit, std::string& text,
                        std::string& reason);

// Something stands at `path` that this user may not open for reading.
bool ReadDenied(const std::filesystem::path& path);

}  // namespace engine
