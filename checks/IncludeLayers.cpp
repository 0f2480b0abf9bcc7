/*
 * Scans the .h and .cpp files under a source folder for quoted includes and reports those that
 * break the folder layering. An include becomes an edge from its file's top folder to the top
 * folder of the included path. An edge to a higher layer is a problem at once, one to a lower
 * layer passes, and one between two folders of the same layer is kept aside. A depth-first walk
 * over the kept edges then reports the includes that close a cycle.
 */
#include "IncludeLayers.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <set>

namespace checks {

const std::map<std::string, int>& LayerTable() {
    static const std::map<std::string, int> table = {
        {"engine", 0},      {"data", 1}, {"ui", 2},    {"ads", 3},   {"cases", 3}, {"casino", 3},
        {"progression", 3}, {"shop", 3}, {"stats", 3}, {"trade", 3}, {"scene", 4}, {"app", 5},
    };
    return table;
}

namespace {

// Empty when there is no slash: "ui/Alert.h" gives "ui", "Alert.h" gives an empty name, which the
// default table does not hold.
std::string TopFolder(const std::string& relative) {
    const auto slash = relative.find('/');
    return slash == std::string::npos ? std::string() : relative.substr(0, slash);
}

std::vector<IncludeEdge> ReadIncludes(const std::filesystem::path& root) {
    // Anchored at the start of the line, so an include behind // does not count; angle-bracket
    // includes do not match either.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<IncludeEdge> edges;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file() &&
            (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());  // the same report on every machine
    for (const auto& path : files) {
        std::ifstream in(path);
        std::string text;
        for (int number = 1; std::getline(in, text); ++number) {
            std::smatch match;
            if (std::regex_search(text, match, include))
                edges.push_back({std::filesystem::relative(path, root).generic_string(), number, match[1]});
        }
    }
    return edges;
}

}  // namespace

std::vector<std::string> CheckIncludeLayers(const std::filesystem::path& sourceFolder,
                                            const std::map<std::string, int>& layers) {
    std::vector<std::string> problems;
    // Folder edges inside one layer, each with the first include that makes it.
    std::map<std::string, std::map<std::string, const IncludeEdge*>> sideways;
    // Must stay alive and unchanged until the walk ends, since sideways points into its elements.
    const auto edges = ReadIncludes(sourceFolder);
    for (const auto& edge : edges) {
        const std::string from = TopFolder(edge.file);
        const std::string to = TopFolder(edge.included);
        const auto fromLayer = layers.find(from);
        const auto toLayer = layers.find(to);
        const std::string where = edge.file + ":" + std::to_string(edge.line) + ": ";
        if (fromLayer == layers.end()) {
            problems.push_back(where + "folder \"" + from + "\" has no layer in the table");
            continue;
        }
        if (toLayer == layers.end()) continue;  // a header beside the file or a library's own
        if (to == from) continue;
        // By the default table, ui (2) including shop (3) is reported, shop including ui passes,
        // and shop including trade (both 3) waits for the cycle walk.
        if (toLayer->second > fromLayer->second)
            problems.push_back(where + "\"" + edge.included + "\" runs up: " + from + " (layer " +
                               std::to_string(fromLayer->second) + ") may not include " + to + " (layer " +
                               std::to_string(toLayer->second) + ")");
        else if (toLayer->second == fromLayer->second)
            sideways[from].emplace(to, &edge);
    }

    // A cycle among the folders of a layer: depth-first, every back edge closes one.
    std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        state[folder] = 1;
        path.push_back(folder);
        for (const auto& [next, edge] : sideways[folder]) {
            if (state[next] == 1) {
                // The loop begins where next stands on the path: with ads, shop, trade on it and
                // trade including shop, the text reads shop -> trade -> shop.
                std::string loop;
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it)
                    loop += *it + " -> ";
                problems.push_back(edge->file + ":" + std::to_string(edge->line) + ": \"" + edge->included +
                                   "\" closes a folder cycle: " + loop + next);
            } else if (state[next] == 0) {
                visit(next);
            }
        }
        path.pop_back();
        state[folder] = 2;
    };
    // Listed beforehand because visit reads sideways with [], which adds an empty entry for a
    // folder that has no sideways includes.
    std::vector<std::string> folders;
    for (const auto& [folder, targets] : sideways) folders.push_back(folder);
    for (const auto& folder : folders)
        if (state[folder] == 0) visit(folder);
    return problems;
}

}  // namespace checks
