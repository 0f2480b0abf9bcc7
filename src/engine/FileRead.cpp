#include "engine/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

FileReadStatus Fail(FileReadStatus status, std::string reason, std::string& out, std::string& text) {
    text.clear();
    out = std::move(reason);
    return status;
}

std::string Megabytes(std::size_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

}  // namespace

FileReadStatus ReadFile(const std::filesystem::path& path, std::size_t limit, std::string& text,
                        std::string& reason) {
    text.clear();
    reason.clear();
    // Without O_NONBLOCK an open of a FIFO waits for a writer that may never come.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return Fail(FileReadStatus::Missing, "no such file", reason, text);
        if (error == EACCES || error == EPERM)
            return Fail(FileReadStatus::Denied, std::strerror(error), reason, text);
        if (error == ENXIO) return Fail(FileReadStatus::NotAFile, "not a regular file", reason, text);
        return Fail(FileReadStatus::Failed, std::strerror(error), reason, text);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return Fail(FileReadStatus::Failed, std::strerror(error), reason, text);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return Fail(FileReadStatus::NotAFile, "not a regular file", reason, text);
    }
    if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > limit) {
        ::close(fd);
        return Fail(FileReadStatus::TooLarge, "larger than " + Megabytes(limit), reason, text);
    }
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return Fail(FileReadStatus::Failed, std::strerror(error), reason, text);
        }
        if (got == 0) break;
        // A file that grows while it is read is held to the same limit.
        if (text.size() + static_cast<std::size_t>(got) > limit) {
            ::close(fd);
            return Fail(FileReadStatus::TooLarge, "larger than " + Megabytes(limit), reason, text);
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return FileReadStatus::Read;
}

bool ReadDenied(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return errno == EACCES || errno == EPERM;
}

}  // namespace engine
