#pragma once
// FileLock: an exclusive lock on a file that the system drops when the process ends, however it ends.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine::platform {

class FileLock {
public:
    // Creates the file when missing and locks it without waiting; nullptr with the system's reason in
    // `reason` otherwise, `busy` set when another process holds it.
    static std::unique_ptr<FileLock> Take(const std::filesystem::path& file, std::string& reason, bool& busy);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    explicit FileLock(std::intptr_t handle) : _handle(handle) {}
    std::intptr_t _handle;  // a descriptor or a HANDLE
};

}  // namespace engine::platform
