#include "engine/sdl/TextureCache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/Assets.h"

namespace engine::sdl {

namespace {
// A picture not drawn for this many frames (5 s at 60 per second) gives its memory back.
constexpr std::uint64_t kKeepFrames = 300;

SDL_Surface* RasteriseSvg(const std::vector<char>& bytes, int width) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return rw ? IMG_LoadSizedSVG_RW(rw, width, 0) : nullptr;  // height 0 keeps the aspect
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::optional<std::filesystem::path> rasterFolder)
    : _renderer(renderer) {
    if (rasterFolder) _disk.emplace(std::move(*rasterFolder));
}

namespace {
// Width over height from the root element's viewBox; 0 when it has none that reads.
float ViewBoxAspect(const std::vector<char>& bytes) {
    const std::string head(
        bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(bytes.size(), 512)));
    const auto at = head.find("viewBox=\"");
    if (at == std::string::npos) return 0;
    float x = 0, y = 0, w = 0, h = 0;
    if (std::sscanf(head.c_str() + at + 9, "%f %f %f %f", &x, &y, &w, &h) != 4) return 0;
    return (w > 0 && h > 0) ? w / h : 0;
}
}  // namespace

TextureCache::~TextureCache() {
    for (auto& [sprite, source] : _sources)
        if (source.png) SDL_DestroyTexture(source.png);
    for (auto& [key, raster] : _rasters) SDL_DestroyTexture(raster.texture);
}

int TextureCache::Bucket(float pixelWidth) {
    // Eighth-octave steps: at most 9 % more pixels than drawn (a full-screen picture stays near screen
    // size), and a picture scaling up over an animation makes only a few rasters.
    const float wanted = std::clamp(pixelWidth, 16.0f, 4096.0f);
    const float step = std::ceil(std::log2(wanted) * 8.0f - 1e-3f) / 8.0f;
    return std::min(4096, static_cast<int>(std::ceil(std::exp2(step) - 1e-3f)));
}

TextureCache::Source& TextureCache::SourceOf(const Sprite& sprite) {
    Source& source = _sources[sprite];
    if (source.loaded) return source;
    source.loaded = true;
    const auto path = Assets::Resolve(sprite.Path());
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
    source.svg = extension == ".svg";
    if (source.svg) {
        std::ifstream in(path, std::ios::binary);
        source.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The viewBox tells the shape without rasterising; a small raster tells it otherwise.
        if (const float aspect = ViewBoxAspect(source.bytes); aspect > 0) {
            source.aspect = aspect;
            return source;
        }
        SDL_Surface* probe = source.bytes.empty() ? nullptr : RasteriseSvg(source.bytes, 64);
        if (probe && probe->h > 0) {
            source.aspect = static_cast<float>(probe->w) / static_cast<float>(probe->h);
        } else {
            source.failed = true;
        }
        if (probe) SDL_FreeSurface(probe);
    } else {
        SDL_Surface* surface = IMG_Load(path.c_str());
        if (surface) {
            source.aspect =
                surface->h > 0 ? static_cast<float>(surface->w) / static_cast<float>(surface->h) : 1;
            source.png = SDL_CreateTextureFromSurface(_renderer, surface);
            SDL_FreeSurface(surface);
        }
        source.failed = source.png == nullptr;
    }
    if (source.failed) SDL_Log("lootline: cannot load picture %s: %s", path.c_str(), SDL_GetError());
    return source;
}

float TextureCache::Aspect(const Sprite& sprite) { return SourceOf(sprite).aspect; }

SDL_Texture* TextureCache::Get(const Sprite& sprite, float pixelWidth) {
    Source& source = SourceOf(sprite);
    if (source.failed) return nullptr;
    if (!source.svg) {
        source.pngUsed = _frame;
        return source.png;
    }
    // Screen-wide backdrops are soft shapes under a veil: half the width costs a quarter of the
    // rasterising, which is most of the first frame's time.
    const int bucket = Bucket(pixelWidth >= kBackdropWidth ? pixelWidth * 0.5f : pixelWidth);
    const std::string key = sprite.Path() + "@" + std::to_string(bucket);
    auto it = _rasters.find(key);
    if (it == _rasters.end()) {
        SDL_Surface* surface = Rasterise(source, bucket);
        SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(_renderer, surface) : nullptr;
        if (surface) SDL_FreeSurface(surface);
        if (!texture) {
            SDL_Log("lootline: cannot rasterise %s at %d px: %s", sprite.Path().c_str(), bucket,
                    SDL_GetError());
            source.failed = true;
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        it = _rasters.emplace(key, Raster{texture, _frame}).first;
    }
    it->second.used = _frame;
    return it->second.texture;
}

SDL_Surface* TextureCache::Rasterise(const Source& source, int width) {
    // Reading a kept raster back is many times cheaper than rasterising the SVG again.
    const std::string_view text(source.bytes.data(), source.bytes.size());
    if (_disk)
        if (SDL_Surface* kept = _disk->Load(text, width)) return kept;
    SDL_Surface* surface = RasteriseSvg(source.bytes, width);
    if (surface && _disk) _disk->Store(text, width, surface);
    return surface;
}

void TextureCache::EndFrame() {
    ++_frame;
    if (_frame % 60 != 0) return;
    for (auto it = _rasters.begin(); it != _rasters.end();) {
        if (_frame - it->second.used > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = _rasters.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
