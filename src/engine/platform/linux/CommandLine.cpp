#include "engine/platform/CommandLine.h"

namespace engine::platform {

// Linux hands the bytes over as they were typed; the game reads them as UTF-8.
std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

}  // namespace engine::platform
