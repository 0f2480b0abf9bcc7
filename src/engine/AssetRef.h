#pragma once
// Sprite and SoundClip: interned handles of asset files, equal exactly when they name the same file.
#include <cstddef>
#include <functional>
#include <string>

namespace engine {

namespace detail {
// Interns a path relative to the assets folder; the same text always yields the same pointer.
const std::string* InternAssetPath(const std::string& path);
}  // namespace detail

template <typename Tag>
class AssetRef {
public:
    AssetRef() = default;
    // An empty path gives the empty handle.
    static AssetRef FromPath(const std::string& path) {
        AssetRef ref;
        if (!path.empty()) ref._path = detail::InternAssetPath(path);
        return ref;
    }
    bool IsEmpty() const { return _path == nullptr; }
    explicit operator bool() const { return _path != nullptr; }
    // Path relative to the assets folder, e.g. "sprites/skins/ak47_ember.svg"; empty for the empty handle.
    const std::string& Path() const {
        static const std::string empty;
        return _path ? *_path : empty;
    }
    bool operator==(const AssetRef& other) const { return _path == other._path; }
    bool operator!=(const AssetRef& other) const { return _path != other._path; }
    bool operator<(const AssetRef& other) const {
        return std::less<const std::string*>()(_path, other._path);
    }
    std::size_t Hash() const { return std::hash<const std::string*>()(_path); }

private:
    const std::string* _path = nullptr;
};

struct SpriteTag {};
struct SoundTag {};
using Sprite = AssetRef<SpriteTag>;
using SoundClip = AssetRef<SoundTag>;

}  // namespace engine

template <typename Tag>
struct std::hash<engine::AssetRef<Tag>> {
    std::size_t operator()(const engine::AssetRef<Tag>& ref) const { return ref.Hash(); }
};
