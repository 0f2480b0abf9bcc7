#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = AppOptions::Parse(args, error);
    if (!options) {
        std::cerr << "lootline: " << error << "\n";
        return 2;
    }
    return App(std::move(*options), started).Run(std::cout, std::cerr);
}
