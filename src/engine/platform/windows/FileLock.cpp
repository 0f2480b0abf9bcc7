#include "engine/platform/FileLock.h"

#include "engine/platform/windows/Wide.h"

namespace engine::platform {

std::unique_ptr<FileLock> FileLock::Take(const std::filesystem::path& file, std::string& reason, bool& busy) {
    busy = false;
    // Others may open the file too: the lock, not the sharing mode, keeps a second game out.
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        reason = SystemMessage(GetLastError());
        return nullptr;
    }
    OVERLAPPED whole{};
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD,
                    &whole)) {
        const DWORD error = GetLastError();
        CloseHandle(handle);
        busy = error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING;
        reason = SystemMessage(error);
        return nullptr;
    }
    return std::unique_ptr<FileLock>(new FileLock(reinterpret_cast<std::intptr_t>(handle)));
}

// Closing the handle drops the lock, as the system does when the process ends.
FileLock::~FileLock() { CloseHandle(reinterpret_cast<HANDLE>(_handle)); }

}  // namespace engine::platform
