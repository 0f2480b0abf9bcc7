/*
 * Holds an exclusive flock on a descriptor that stays open as long as the FileLock object lives;
 * closing it drops the lock.
 */
#include "engine/platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::platform {

std::unique_ptr<FileLock> FileLock::Take(const std::filesystem::path& file, std::string& reason, bool& busy) {
    busy = false;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = std::strerror(errno);
        return nullptr;
    }
    int result;
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK; only an interrupted call
    // is repeated.
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Kept before close, which may change errno.
        const int saved = errno;
        ::close(fd);
        busy = saved == EWOULDBLOCK;
        reason = std::strerror(saved);
        return nullptr;
    }
    return std::unique_ptr<FileLock>(new FileLock(fd));
}

FileLock::~FileLock() { ::close(static_cast<int>(_handle)); }

}  // namespace engine::platform
