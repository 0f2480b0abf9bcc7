/*
 * Wraps a platform file lock on a fixed file name inside the data folder, turning a failed attempt
 * into a message for the player.
 */
#include "engine/services/DataFolderLock.h"

#include "engine/platform/PathText.h"

namespace engine {

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder, std::string& error,
                                                     bool& busy) {
    const std::filesystem::path path = folder / kFileName;
    std::string reason;
    auto lock = platform::FileLock::Take(path, reason, busy);
    // The constructor is private, which std::make_unique could not reach, hence the plain new.
    if (lock) return std::unique_ptr<DataFolderLock>(new DataFolderLock(std::move(lock)));
    if (busy)
        error = "another game is already running on the data folder " + platform::Utf8Of(folder) +
                "; close it first (this one leaves the save untouched)";
    else
        error = "cannot lock " + platform::Utf8Of(path) + ": " + reason;
    return nullptr;
}

DataFolderLock::~DataFolderLock() = default;

}  // namespace engine
