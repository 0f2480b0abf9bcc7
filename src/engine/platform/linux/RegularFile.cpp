#include "engine/platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::platform {

namespace {

// Without O_NONBLOCK an open of a FIFO waits for a writer that may never come.
constexpr int kOpenFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

FileReadStatus Fail(FileReadStatus status, int error, std::string& reason) {
    reason = std::strerror(error);
    return status;
}

}  // namespace

FileReadStatus ReadRegularFile(const std::filesystem::path& path, std::size_t limit, std::string& text,
                               std::string& reason) {
    text.clear();
    const int fd = ::open(path.c_str(), kOpenFlags);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return FileReadStatus::Missing;
        if (error == EACCES || error == EPERM) return Fail(FileReadStatus::Denied, error, reason);
        if (error == ENXIO) return FileReadStatus::NotAFile;
        return Fail(FileReadStatus::Failed, error, reason);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return Fail(FileReadStatus::Failed, error, reason);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return FileReadStatus::NotAFile;
    }
    if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > limit) {
        ::close(fd);
        return FileReadStatus::TooLarge;
    }
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            text.clear();
            return Fail(FileReadStatus::Failed, error, reason);
        }
        if (got == 0) break;
        // A file that grows while it is read is held to the same limit.
        if (text.size() + static_cast<std::size_t>(got) > limit) {
            ::close(fd);
            text.clear();
            return FileReadStatus::TooLarge;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return FileReadStatus::Read;
}

bool OpenForReadDenied(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), kOpenFlags);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return errno == EACCES || errno == EPERM;
}

}  // namespace engine::platform
