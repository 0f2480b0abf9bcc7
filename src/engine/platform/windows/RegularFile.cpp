/*
 * Opens the path once, decides from the open handle whether it is a disk file within the limit,
 * then reads it in blocks into the caller's string. Because the checks and the read use the same
 * handle, they concern the same file even if another is renamed into place meanwhile. Error codes
 * are fetched before a further system call can replace them.
 */
#include "engine/platform/RegularFile.h"

#include "engine/platform/windows/Wide.h"

namespace engine::platform {

namespace {

HANDLE OpenForRead(const std::filesystem::path& path) {
    // Sharing everything: the game's own writer may be renaming a fresh copy into place meanwhile.
    return CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// INVALID_FILE_ATTRIBUTES has every bit set, the directory bit too, so a failed query must be
// ruled out first.
bool IsFolder(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

FileReadStatus Fail(FileReadStatus status, DWORD error, std::string& reason) {
    reason = SystemMessage(error);
    return status;
}

// Passes the status through, so that an early return can close the handle in the same statement.
FileReadStatus Close(HANDLE file, FileReadStatus status) {
    CloseHandle(file);
    return status;
}

}  // namespace

FileReadStatus ReadRegularFile(const std::filesystem::path& path, std::size_t limit, std::string& text,
                               std::string& reason) {
    text.clear();
    const HANDLE file = OpenForRead(path);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return FileReadStatus::Missing;
        // Opening a folder as a file is refused as access denied.
        if (error == ERROR_ACCESS_DENIED)
            return IsFolder(path) ? FileReadStatus::NotAFile : Fail(FileReadStatus::Denied, error, reason);
        return Fail(FileReadStatus::Failed, error, reason);
    }
    // Consoles, pipes and devices such as NUL are not disk files.
    if (GetFileType(file) != FILE_TYPE_DISK) return Close(file, FileReadStatus::NotAFile);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file, &info)) {
        const DWORD error = GetLastError();
        CloseHandle(file);
        return Fail(FileReadStatus::Failed, error, reason);
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return Close(file, FileReadStatus::NotAFile);
    // The size comes in two 32-bit halves: high 1 and low 5 make 4,294,967,301.
    const unsigned long long size =
        (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > limit) return Close(file, FileReadStatus::TooLarge);
    // This only saves regrowth: the loop reads to the end of the file, so the size may change
    // after it was asked for.
    text.reserve(static_cast<std::size_t>(size));
    char buffer[1 << 16];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
            const DWORD error = GetLastError();
            CloseHandle(file);
            text.clear();
            return Fail(FileReadStatus::Failed, error, reason);
        }
        // A read that succeeds with zero bytes marks the end of the file.
        if (got == 0) break;
        // A file that grows while it is read is held to the same limit.
        if (text.size() + got > limit) {
            text.clear();
            return Close(file, FileReadStatus::TooLarge);
        }
        text.append(buffer, got);
    }
    CloseHandle(file);
    return FileReadStatus::Read;
}

bool OpenForReadDenied(const std::filesystem::path& path) {
    const HANDLE file = OpenForRead(path);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return false;
    }
    // The error is compared before IsFolder runs, whose own system call could replace it. A folder
    // is refused with the same code but is not counted as denied.
    return GetLastError() == ERROR_ACCESS_DENIED && !IsFolder(path);
}

}  // namespace engine::platform
