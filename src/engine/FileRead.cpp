/*
 * Wraps the platform's file read so that a failure leaves no text behind and carries a reason fit
 * for a message.
 */
#include "engine/FileRead.h"

#include "engine/platform/RegularFile.h"

namespace engine {

namespace {

// Shifting by 20 bits divides by 1,048,576 and rounds down, so the limits, being whole megabytes,
// print exactly.
std::string Megabytes(std::size_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

}  // namespace

FileReadStatus ReadFile(const std::filesystem::path& path, std::size_t limit, std::string& text,
                        std::string& reason) {
    reason.clear();
    const FileReadStatus status = platform::ReadRegularFile(path, limit, text, reason);
    // Drops whatever part was read before a failure.
    if (status != FileReadStatus::Read) text.clear();
    switch (status) {
        case FileReadStatus::Missing:
            reason = "no such file";
            break;
        case FileReadStatus::NotAFile:
            reason = "not a regular file";
            break;
        case FileReadStatus::TooLarge:
            reason = "larger than " + Megabytes(limit);
            break;
        case FileReadStatus::Denied:
        case FileReadStatus::Failed:
            // A reason given by the platform is kept; the general wording fills in when there is
            // none.
            if (reason.empty()) reason = "the file could not be read";
            break;
        case FileReadStatus::Read:
            break;
    }
    return status;
}

bool ReadDenied(const std::filesystem::path& path) { return platform::OpenForReadDenied(path); }

}  // namespace engine
