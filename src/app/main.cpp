/*
 * Parses the command line and hands the options to App, whose result is the exit code; a refused
 * command line exits with 2.
 */
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Console.h"

int main(int argc, char** argv) {
    // Read first, so the start time covers console setup and parsing.
    const auto started = std::chrono::steady_clock::now();
    engine::platform::UseStartingConsole();
    const std::vector<std::string> args = engine::platform::ProgramArguments(argc, argv);
    std::string error;
    auto options = AppOptions::Parse(args, error);
    if (!options) {
        std::cerr << "lootline: " << error << "\n";
        return 2;
    }
    return App(std::move(*options), started).Run(std::cout, std::cerr);
}
