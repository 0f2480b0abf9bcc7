#pragma once
// IncludeLayers: reads the quoted includes under a source folder and names every include that runs up
// the layer order or closes a cycle among the folders of one layer.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace checks {

// The layer of each top folder of src/; a higher number may include a lower or an equal one.
const std::map<std::string, int>& LayerTable();

struct IncludeEdge {
    std::string file;  // relative to the source folder, '/'-separated
    int line = 0;
    std::string included;  // as written between the quotes
};

// One complaint per offending include: "file:line: ..." ready to print.
std::vector<std::string> CheckIncludeLayers(const std::filesystem::path& sourceFolder,
                                            const std::map<std::string, int>& layers = LayerTable());

}  // namespace checks
