#pragma once
// TextureCache: sprite textures, SVGs rasterised at the size they are drawn (by size bucket), PNGs once.
#include <SDL2/SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/sdl/RasterCache.h"

namespace engine::sdl {

class TextureCache {
public:
    // Pictures drawn at least this wide (canvas pixels) are rasterised at half size.
    static constexpr float kBackdropWidth = 1000;
    // With `rasterFolder`, SVG rasters are kept on disk there and read back by later runs.
    explicit TextureCache(SDL_Renderer* renderer,
                          std::optional<std::filesystem::path> rasterFolder = std::nullopt);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Width over height of the picture; 1 for a picture that cannot be read.
    float Aspect(const Sprite& sprite);
    // A texture good for drawing at `pixelWidth` output pixels wide; null (logged once) when unreadable.
    SDL_Texture* Get(const Sprite& sprite, float pixelWidth);
    // Makes the rasters that Get would make for these pictures (sprite, pixel width), rasterising
    // several on worker threads when more than one is missing.
    void Prepare(const std::vector<std::pair<Sprite, float>>& pictures);
    // A copy of `raster` (a texture Get gave for `sprite`) at exactly `width` x `height` pixels, made
    // once the picture was wanted at that size on the frame before too (so a picture that grows in an
    // animation makes none); null until then. The software renderer draws it without scaling, which it
    // otherwise does anew, through a scratch surface, on every frame.
    SDL_Texture* Fitted(const Sprite& sprite, SDL_Texture* raster, int width, int height);
    // The SVG text of the picture, which names it in the raster cache; empty for any other picture.
    std::string_view Content(const Sprite& sprite);
    // The rasters kept on disk, if any.
    const RasterCache* Disk() const { return _disk ? &*_disk : nullptr; }
    // Whether every pixel of the texture is opaque (it may then be copied without blending).
    bool IsOpaque(SDL_Texture* texture) const { return _opaque.contains(texture); }
    // Frees textures unused for a while; call once a frame.
    void EndFrame();

    // The raster width an SVG is drawn at for a wanted width: steps of an eighth octave, 16 to 4096.
    static int Bucket(float pixelWidth);
    // The raster width an SVG drawn `pixelWidth` output pixels wide is rasterised at.
    static int RasterWidth(float pixelWidth);
    // Whether every pixel of a 32-bit surface is opaque (a texture of it is then copied without blending).
    static bool AllOpaque(SDL_Surface* surface);
    // Width over height of an SVG by its root's viewBox; 0 when it has none that reads.
    static float SvgAspect(std::string_view svg);
    // Takes `surface` (which it frees) as the raster of `sprite` at `width`, made ahead elsewhere; a
    // raster already held stays. Its texture is made when the picture is first drawn at that width, so
    // a raster that goes undrawn (a backdrop under a kept composition) costs no texture.
    // `svg`: the picture's text, as the one who made the raster read it (it is not read again).
    void Adopt(const Sprite& sprite, const std::string& svg, int width, SDL_Surface* surface);

private:
    struct Source {
        bool loaded = false;
        bool failed = false;
        bool svg = false;
        std::vector<char> bytes;  // SVG text, kept for rasterising at new sizes
        float aspect = 1;
        SDL_Texture* png = nullptr;
        std::uint64_t pngUsed = 0;
    };
    struct Raster {
        SDL_Texture* texture = nullptr;
        std::uint64_t used = 0;
    };
    struct Key {
        Sprite sprite;
        int width = 0, height = 0;  // height 0: a raster by width bucket
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return k.sprite.Hash() ^ (static_cast<std::size_t>(k.width) * 0x9e3779b97f4a7c15ull) ^
                   (static_cast<std::size_t>(k.height) << 20);
        }
    };
    // `svg`: the picture's text when it was read already.
    Source& SourceOf(const Sprite& sprite, const std::string* svg = nullptr);
    SDL_Surface* Rasterise(const Source& source, int width);
    // The raster of `source` at `width`, made when missing (from `surface` when given, which it
    // frees); null (logged) when it cannot be made.
    Raster* RasterAt(const Sprite& sprite, Source& source, int width, SDL_Surface* surface = nullptr);

    SDL_Renderer* _renderer;
    std::optional<RasterCache> _disk;
    std::unordered_map<Sprite, Source> _sources;
    std::unordered_map<Key, Raster, KeyHash> _rasters;              // by width bucket
    std::unordered_map<Key, Raster, KeyHash> _fitted;               // by exact size
    std::unordered_map<Key, std::uint64_t, KeyHash> _wantedFitted;  // the frame a size was last wanted
    std::unordered_set<SDL_Texture*> _opaque;
    struct Adopted {
        SDL_Surface* surface = nullptr;
        std::uint64_t frame = 0;
    };
    std::unordered_map<Key, Adopted, KeyHash> _adopted;  // by width bucket, until first drawn
    std::uint64_t _frame = 0;
};

}  // namespace engine::sdl
