#pragma once
// TextureCache: sprite textures, SVGs rasterised at the size they are drawn (by size bucket), PNGs once.
#include <SDL2/SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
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
    // Frees textures unused for a while; call once a frame.
    void EndFrame();

    // The raster width an SVG is drawn at for a wanted width: steps of an eighth octave, 16 to 4096.
    static int Bucket(float pixelWidth);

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
    Source& SourceOf(const Sprite& sprite);
    SDL_Surface* Rasterise(const Source& source, int width);

    SDL_Renderer* _renderer;
    std::optional<RasterCache> _disk;
    std::unordered_map<Sprite, Source> _sources;
    std::unordered_map<std::string, Raster> _rasters;  // key: path + "@" + bucket
    std::uint64_t _frame = 0;
};

}  // namespace engine::sdl
