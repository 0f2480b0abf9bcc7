#pragma once
// The asset store: catalogue assets as JSON files under <assets>/data, pictures and sounds beside them.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/JsonReader.h"

namespace engine {

struct AssetFile {
    std::string name;  // file name without ".json"
    std::filesystem::path path;
    JsonDocument json;  // its root reader names the file by its path
};

// Thrown for an unreadable or malformed asset; the message names the file.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Assets {
public:
    // The assets folder (holding data/, sprites/, sounds/); defaults to the source tree's assets/.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();
    // Every "*.json" directly in <root>/data/<folder> ("" is data/ itself), sorted by file name
    // (byte order), so the order is the same on every start. A missing folder gives an empty list.
    static std::vector<AssetFile> LoadAll(const std::string& folder);
    // Absolute path of an asset given relative to the root (a Sprite's or SoundClip's Path()).
    static std::filesystem::path Resolve(const std::string& relativePath);
};

}  // namespace engine
