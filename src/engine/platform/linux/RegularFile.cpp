#include "engine/platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
    // Straight into the text, with room for one byte more than the size, so that the read which finds
    // the end is the one after the last byte (a file that grows while it is read gets more room, up to
    // one byte past the limit, which is enough to know it is too large).
    text.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == text.size()) text.resize(std::min(2 * text.size(), limit + 1));
        const ssize_t got = ::read(fd, text.data() + filled, text.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            text.clear();
            return Fail(FileReadStatus::Failed, error, reason);
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
        if (filled > limit) {
            ::close(fd);
            text.clear();
            return FileReadStatus::TooLarge;
        }
    }
    text.resize(filled);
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
