#pragma once
// CommandLine: the program's arguments (without its own name) as UTF-8, whatever the system's code page.
#include <string>
#include <vector>

namespace engine::platform {

std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace engine::platform
