/*
 * Writes the text to a new temporary file beside the target, syncs and closes it, renames it over
 * the target and then syncs the folder. The order matters: renaming before the sync could leave
 * the target's name on incomplete data after a crash. A failure before or at the rename leaves the
 * old target in place.
 */
#include "engine/platform/SafeWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace engine::platform {

namespace {

bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    // write may take fewer bytes than asked: if 4 of 10 are taken, the next turn offers the
    // remaining 6.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

SafeWriteResult WriteFileSafely(const std::filesystem::path& target, const std::string& text,
                                const std::string& temporaryMark) {
    // Each write has a temporary file of its own, so two writers can never mix their bytes in one.
    static std::atomic<unsigned> writes{0};
    SafeWriteResult result;
    int fd = -1;
    // O_EXCL refuses a name that already exists, so the next counter value is tried; another error
    // ends the loop at once.
    for (int attempt = 0; fd < 0 && attempt < 1000; ++attempt) {
        result.temporary = target;
        result.temporary += temporaryMark + std::to_string(::getpid()) + "-" + std::to_string(++writes);
        fd = ::open(result.temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    // The error is passed by value, so it is read before unlink can change errno.
    const auto fail = [&](SafeWriteResult::Step step, int error, bool remove) {
        if (remove) ::unlink(result.temporary.c_str());
        result.failed = step;
        result.reason = std::strerror(error);
        return result;
    };
    if (fd < 0) return fail(SafeWriteResult::Step::Create, errno, false);
    if (!WriteAll(fd, text) || ::fsync(fd) != 0) {
        const int saved = errno;
        ::close(fd);
        return fail(SafeWriteResult::Step::Write, saved, true);
    }
    if (::close(fd) != 0) return fail(SafeWriteResult::Step::Close, errno, true);
    if (::rename(result.temporary.c_str(), target.c_str()) != 0)
        return fail(SafeWriteResult::Step::Replace, errno, true);
    // The rename itself reaches the disk with the folder.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // A folder that cannot be opened does not alter the result, since the target already holds the
    // new text.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return result;
}

}  // namespace engine::platform
