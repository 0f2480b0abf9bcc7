#include "engine/platform/UrlLauncher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace engine::platform {

bool LaunchUrl(UrlLaunch launch) {
    // An argument vector straight to the opener: no shell ever sees the address.
    std::string program = launch.opener;
    std::string argument = launch.url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;

    // The opener may take a while (or run the browser itself): the caller never waits for it. Heard as
    // started when it ends with status 0 or is still running after the grace time.
    std::thread([pid, launch = std::move(launch)] {
        const auto deadline = std::chrono::steady_clock::now() + launch.startedAfter;
        int status = 0;
        bool heard = false;
        for (;;) {
            const pid_t done = waitpid(pid, &status, heard ? 0 : WNOHANG);
            if (done == pid || done < 0) {
                if (!heard && launch.heard)
                    launch.heard(done == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0);
                break;
            }
            if (!heard && std::chrono::steady_clock::now() >= deadline) {
                heard = true;
                if (launch.heard) launch.heard(true);
                continue;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (launch.finished) launch.finished();
    }).detach();
    return true;
}

}  // namespace engine::platform
