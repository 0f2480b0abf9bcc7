#pragma once
// FileKinds: puts a file of a given kind at a path (a folder, a FIFO, a link to an endless device, a
// dangling link, one too large, an empty one), and runs a check as an unprivileged user.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace filekinds {

enum class Kind { Folder, Fifo, EndlessDevice, DanglingLink, TooLarge, Empty };

struct KindCase {
    const char* name;
    Kind kind;
};

inline const KindCase kKinds[] = {{"Folder", Kind::Folder},
                                  {"Fifo", Kind::Fifo},
                                  {"EndlessDevice", Kind::EndlessDevice},
                                  {"DanglingLink", Kind::DanglingLink},
                                  {"TooLarge", Kind::TooLarge},
                                  {"Empty", Kind::Empty}};

// `tooLarge` bytes for TooLarge, as a sparse file (nothing is written).
inline void Make(const std::filesystem::path& path, Kind kind, std::uintmax_t tooLarge) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    switch (kind) {
        case Kind::Folder:
            std::filesystem::create_directories(path);
            break;
        case Kind::Fifo:
            ::mkfifo(path.c_str(), 0600);
            break;
        case Kind::EndlessDevice:
            std::filesystem::create_symlink("/dev/zero", path);
            break;
        case Kind::DanglingLink:
            std::filesystem::create_symlink(path.string() + ".nowhere", path);
            break;
        case Kind::TooLarge:
            std::ofstream(path, std::ios::binary).put('{');
            std::filesystem::resize_file(path, tooLarge);
            break;
        case Kind::Empty:
            std::ofstream(path, std::ios::binary).flush();
            break;
    }
}

// Runs `check` in a child process that has given up root (or as the same user when not root) and
// returns its result; false when the child could not run it.
inline bool AsUnprivileged(const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace filekinds
