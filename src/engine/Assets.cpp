/*
 * Finds and loads the JSON catalogue below a replaceable root folder, and interns asset paths for
 * the Sprite and SoundClip handles. LoadAll first lists a folder, then sorts the entries, and only
 * then reads and parses them, so the files are also read in name order. A file that cannot be read
 * or parsed ends the whole load with an AssetError.
 */
#include "engine/Assets.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/AssetRef.h"
#include "engine/FileRead.h"

namespace engine {

namespace detail {
// Handles compare by this pointer, so entries are never removed, and each string has its own
// allocation that stays put when the table rehashes.
const std::string* InternAssetPath(const std::string& path) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::unique_ptr<std::string>> table;
    std::lock_guard lock(mutex);
    auto& slot = table[path];
    if (!slot) slot = std::make_unique<std::string>(path);
    return slot.get();
}
}  // namespace detail

namespace {
std::filesystem::path& RootSlot() {
    static std::filesystem::path root = LOOTLINE_ASSET_DIR;
    return root;
}
}  // namespace

void Assets::SetRoot(const std::filesystem::path& root) { RootSlot() = root; }
const std::filesystem::path& Assets::Root() { return RootSlot(); }

std::vector<AssetFile> Assets::LoadAll(const std::string& folder) {
    std::vector<AssetFile> files;
    const auto dir = folder.empty() ? Root() / "data" : Root() / "data" / folder;
    std::error_code ec;
    // With the error code, a missing folder yields false here instead of throwing.
    if (!std::filesystem::is_directory(dir, ec)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        files.push_back({entry.path().stem().string(), entry.path(), {}});
    }
    // Directory iteration has no specified order.
    std::sort(files.begin(), files.end(),
              [](const AssetFile& a, const AssetFile& b) { return a.path.filename() < b.path.filename(); });
    for (auto& file : files) {
        std::string text, reason;
        if (ReadFile(file.path, FileLimit::kCatalogue, text, reason) != FileReadStatus::Read)
            throw AssetError("cannot read asset " + file.path.string() + ": " + reason);
        try {
            // Parse errors become AssetError, so callers meet one type for both kinds of failure.
            file.json = JsonDocument::Parse(std::move(text), file.path.string());
        } catch (const DataError& e) {
            throw AssetError(std::string("malformed asset ") + e.what());
        }
    }
    return files;
}

std::filesystem::path Assets::Resolve(const std::string& relativePath) { return Root() / relativePath; }

}  // namespace engine
