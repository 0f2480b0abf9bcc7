#include "engine/platform/CommandLine.h"

// shellapi.h needs the types of windows.h first.
#include <windows.h>
// (after windows.h)
#include <shellapi.h>

#include "engine/platform/windows/Wide.h"

namespace engine::platform {

// `argv` went through the narrow code page; the wide command line holds every character.
std::vector<std::string> ProgramArguments(int argc, char** argv) {
    std::vector<std::string> args;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide) return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : args;
    for (int i = 1; i < count; ++i) args.push_back(Narrow(wide[i]));
    LocalFree(wide);
    return args;
}

}  // namespace engine::platform
