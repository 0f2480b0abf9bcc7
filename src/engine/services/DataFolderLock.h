#pragma once
// DataFolderLock: one game per data folder, held as an exclusive advisory lock that the kernel drops
// when the process ends, however it ends.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/FileLock.h"

namespace engine {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "lootline.lock";

    // Takes the lock on `folder`; nullptr with the reason in `error` when another game holds it or the
    // lock file cannot be opened. `busy` tells the first case from the second.
    static std::unique_ptr<DataFolderLock> Take(const std::filesystem::path& folder, std::string& error,
                                                bool& busy);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(std::unique_ptr<platform::FileLock> lock) : _lock(std::move(lock)) {}
    std::unique_ptr<platform::FileLock> _lock;
};

}  // namespace engine
