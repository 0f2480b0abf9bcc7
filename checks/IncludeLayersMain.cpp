// Fails, naming file and line, when an include under the given source folder runs against the layers.
#include <iostream>

#include "IncludeLayers.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: lootline_layers SOURCE_FOLDER\n";
        return 2;
    }
    const auto problems = checks::CheckIncludeLayers(argv[1]);
    for (const auto& problem : problems) std::cerr << argv[1] << "/" << problem << "\n";
    if (!problems.empty()) return 1;
    std::cout << "include layers: clean\n";
    return 0;
}
