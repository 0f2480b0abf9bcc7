/*
 * Turns sprites into renderer textures: an SVG is rasterised once per rounded width, any other
 * picture is loaded at its own size. SourceOf loads a picture on first use, Get and Prepare round
 * the width through RasterWidth, and RasterAt finds, adopts or makes the raster. Adopt stores
 * surfaces made elsewhere until they are first drawn, and Fitted keeps copies already scaled to
 * the size drawn. EndFrame counts the frames by which unused rasters age and are freed. A source
 * that failed gives no texture from then on.
 */
#include "engine/sdl/TextureCache.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

#include "engine/Assets.h"
#include "engine/FileRead.h"
#include "engine/platform/PathText.h"
#include "engine/sdl/ImageLibrary.h"
#include "engine/sdl/RasterBatch.h"

namespace engine::sdl {

namespace {
// A picture not drawn for this many frames (5 s at 60 per second) gives its memory back.
constexpr std::uint64_t kKeepFrames = 300;

// The decoders, loaded on the first picture that needs one; without them a picture draws as nothing.
const ImageLibrary* Decoders() {
    static std::atomic<bool> logged{false};  // pictures are decoded on worker threads too
    std::string error;
    const ImageLibrary* image = ImageLibrary::Get(error);
    // exchange returns the old value, so when several threads fail at once just one of them logs.
    if (!image && !logged.exchange(true)) {
        SDL_Log("lootline: cannot decode pictures: %s", error.c_str());
    }
    return image;
}

SDL_Surface* RasteriseSvg(std::string_view bytes, int width) {
    const ImageLibrary* image = Decoders();
    if (!image) return nullptr;
    // SDL reads straight from these bytes without copying, so they must outlive the call.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The sized loader leaves its source open.
    SDL_Surface* surface = rw ? image->LoadSizedSVG_RW(rw, width, 0) : nullptr;  // height 0 keeps the aspect
    if (rw) SDL_RWclose(rw);
    return surface;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::optional<std::filesystem::path> rasterFolder)
    : _renderer(renderer) {
    if (rasterFolder) _disk.emplace(std::move(*rasterFolder));
}

namespace {
// Width over height from the root element's viewBox; 0 when it has none that reads.
float ViewBoxAspect(std::string_view bytes) {
    // Only the first 512 bytes are searched, and the copy gives sscanf its terminating null.
    const std::string head(bytes.substr(0, 512));
    const auto at = head.find("viewBox=\"");
    if (at == std::string::npos) return 0;
    float x = 0, y = 0, w = 0, h = 0;
    // The 9 skips past viewBox=" to the first number. Numbers parted by commas stop the scan early
    // and give 0, which sends SourceOf to its small raster instead.
    if (std::sscanf(head.c_str() + at + 9, "%f %f %f %f", &x, &y, &w, &h) != 4) return 0;
    return (w > 0 && h > 0) ? w / h : 0;
}
}  // namespace

TextureCache::~TextureCache() {
    // The renderer must still exist here, since SDL_DestroyRenderer frees its textures itself.
    // What is left in _adopted never became a texture and is freed as surfaces.
    for (auto& [sprite, source] : _sources)
        if (source.png) SDL_DestroyTexture(source.png);
    for (auto& [key, raster] : _rasters) SDL_DestroyTexture(raster.texture);
    for (auto& [key, fitted] : _fitted) SDL_DestroyTexture(fitted.texture);
    for (auto& [key, adopted] : _adopted) SDL_FreeSurface(adopted.surface);
}

int TextureCache::Bucket(float pixelWidth) {
    // Eighth-octave steps: at most 9 % more pixels than drawn (a full-screen picture stays near screen
    // size), and a picture scaling up over an animation makes only a few rasters.
    const float wanted = std::clamp(pixelWidth, 16.0f, 4096.0f);
    // A width of 700 is 75.6 eighths of an octave, rounded up to 76, which gives 725; 1000 gives
    // 1024. The small 1e-3 keeps a width already on a step, such as 512, from being pushed to the
    // next one by float error.
    const float step = std::ceil(std::log2(wanted) * 8.0f - 1e-3f) / 8.0f;
    return std::min(4096, static_cast<int>(std::ceil(std::exp2(step) - 1e-3f)));
}

TextureCache::Source& TextureCache::SourceOf(const Sprite& sprite, const std::string* svg) {
    Source& source = _sources[sprite];
    if (source.loaded) return source;
    // Set before the loading, so a picture that fails is not read again on every call.
    source.loaded = true;
    const auto path = Assets::Resolve(sprite.Path());
    std::string extension = path.extension().string();
    // Lowercased, so that ".SVG" counts too.
    std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
    source.svg = extension == ".svg";
    if (source.svg) {
        std::string text, reason;
        // Text handed in by Adopt saves reading the file a second time.
        source.bytes.clear();
        if (svg)
            source.bytes.assign(svg->begin(), svg->end());
        else if (ReadFile(path, FileLimit::kPicture, text, reason) == FileReadStatus::Read)
            source.bytes.assign(text.begin(), text.end());
        else
            SDL_SetError("%s", reason.c_str());
        // The viewBox tells the shape without rasterising; a small raster tells it otherwise.
        if (const float aspect = ViewBoxAspect({source.bytes.data(), source.bytes.size()}); aspect > 0) {
            source.aspect = aspect;
            return source;
        }
        // A raster 64 wide and 36 high tells an aspect of 1.78. It is used for the shape alone and
        // freed again.
        SDL_Surface* probe =
            source.bytes.empty() ? nullptr : RasteriseSvg({source.bytes.data(), source.bytes.size()}, 64);
        if (probe && probe->h > 0) {
            source.aspect = static_cast<float>(probe->w) / static_cast<float>(probe->h);
        } else {
            source.failed = true;
        }
        if (probe) SDL_FreeSurface(probe);
    } else {
        const ImageLibrary* image = Decoders();
        SDL_Surface* surface = image ? image->Load(platform::Utf8Of(path).c_str()) : nullptr;
        if (surface) {
            source.aspect =
                surface->h > 0 ? static_cast<float>(surface->w) / static_cast<float>(surface->h) : 1;
            source.png = SDL_CreateTextureFromSurface(_renderer, surface);
            SDL_FreeSurface(surface);
        }
        source.failed = source.png == nullptr;
    }
    if (source.failed)
        SDL_Log("lootline: cannot load picture %s: %s", platform::Utf8Of(path).c_str(), SDL_GetError());
    return source;
}

float TextureCache::Aspect(const Sprite& sprite) { return SourceOf(sprite).aspect; }

std::string_view TextureCache::Content(const Sprite& sprite) {
    const Source& source = SourceOf(sprite);
    // The view returned below points into the source's own bytes, so it holds only as long as the
    // cache keeps them.
    if (source.failed || !source.svg) return {};
    return {source.bytes.data(), source.bytes.size()};
}

SDL_Texture* TextureCache::Get(const Sprite& sprite, float pixelWidth) {
    Source& source = SourceOf(sprite);
    if (source.failed) return nullptr;
    if (!source.svg) {
        source.pngUsed = _frame;
        return source.png;
    }
    Raster* raster = RasterAt(sprite, source, RasterWidth(pixelWidth));
    return raster ? raster->texture : nullptr;
}

// A width of 2000, if it counts as a backdrop, is halved to 1000 and rounded to 1024, where it
// would otherwise take 2048. Rasters are filed under this result, so whoever hands one to Adopt
// must use the same width.
int TextureCache::RasterWidth(float pixelWidth) {
    // Screen-wide backdrops are soft shapes under a veil: half the width costs a quarter of the
    // rasterising, which is most of the first frame's time.
    return Bucket(pixelWidth >= kBackdropWidth ? pixelWidth * 0.5f : pixelWidth);
}

// Collects the SVG rasters that are neither made nor adopted yet, has them made together, and
// turns them into textures on the calling thread, where the renderer is used.
void TextureCache::Prepare(const std::vector<std::pair<Sprite, float>>& pictures) {
    struct Missing {
        Sprite sprite;
        Source* source;
    };
    std::vector<Missing> missing;
    std::vector<RasterBatch::Job> jobs;
    for (const auto& [sprite, pixelWidth] : pictures) {
        Source& source = SourceOf(sprite);
        if (source.failed || !source.svg) continue;
        const int width = RasterWidth(pixelWidth);
        bool listed = false;
        // missing and jobs grow in step, so one index names the same picture in both; the loop at
        // the end relies on this too. The search keeps a picture listed twice at one width from
        // being made twice.
        for (std::size_t i = 0; i < jobs.size() && !listed; ++i)
            listed = missing[i].sprite == sprite && jobs[i].width == width;
        if (_rasters.contains({sprite, width}) || _adopted.contains({sprite, width}) || listed) continue;
        missing.push_back({sprite, &source});
        jobs.emplace_back(std::string_view(source.bytes.data(), source.bytes.size()), width);
    }
    if (jobs.size() < 2) return;  // one is made where it is drawn
    // Kept rasters are read and the rest rasterised on worker threads, and the textures made here after.
    RasterBatch::Options options;
    options.threads = RasterBatch::DefaultThreads() - 1;  // this thread works on them too
    jobs = RasterBatch(std::move(jobs), Disk(), options).Finish();
    // A job that came back without a surface is tried once more inside RasterAt, which also logs
    // and marks the failure.
    for (std::size_t i = 0; i < jobs.size(); ++i)
        RasterAt(missing[i].sprite, *missing[i].source, jobs[i].width, jobs[i].surface);
}

// Takes over the surface passed in, which may be null. A texture already made comes first, then an
// adopted surface, then the one passed in, and only then is a new one rasterised; a surface that
// is not needed is freed.
TextureCache::Raster* TextureCache::RasterAt(const Sprite& sprite, Source& source, int width,
                                             SDL_Surface* surface) {
    if (auto it = _rasters.find({sprite, width}); it != _rasters.end()) {
        if (surface) SDL_FreeSurface(surface);
        it->second.used = _frame;
        return &it->second;
    }
    if (auto it = _adopted.find({sprite, width}); it != _adopted.end()) {
        if (surface) SDL_FreeSurface(surface);
        surface = it->second.surface;
        _adopted.erase(it);
    }
    if (!surface) surface = Rasterise(source, width);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(_renderer, surface) : nullptr;
    // The pixels can be checked only while the surface exists, so the answer is remembered by
    // texture.
    if (texture && AllOpaque(surface)) _opaque.insert(texture);
    if (surface) SDL_FreeSurface(surface);
    if (!texture) {
        SDL_Log("lootline: cannot rasterise %s at %d px: %s", sprite.Path().c_str(), width, SDL_GetError());
        // A failure at one width stops the picture at every width, which keeps Get from
        // rasterising and logging again each frame.
        source.failed = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &_rasters.emplace(Key{sprite, width}, Raster{texture, _frame}).first->second;
}

SDL_Surface* TextureCache::Rasterise(const Source& source, int width) {
    // Alone, a big picture is still made in bands beside this thread; a small one on it.
    RasterBatch::Job job({source.bytes.data(), source.bytes.size()}, width);
    RasterBatch::Options options;
    // Read from the job before it is moved away below. A single band gives 0 extra threads, so the
    // work stays on this one.
    options.threads = static_cast<unsigned>(RasterBatch::Bands(job.svg, width) - 1);
    auto done = RasterBatch({std::move(job)}, Disk(), options).Finish();
    // Passes the job's error on to SDL, where RasterAt's log line picks it up.
    if (!done.front().surface) SDL_SetError("%s", done.front().error.c_str());
    return done.front().surface;
}

float TextureCache::SvgAspect(std::string_view svg) { return ViewBoxAspect(svg); }

bool TextureCache::AllOpaque(SDL_Surface* surface) {
    // Without a four-byte pixel and an alpha mask the test below has nothing to compare, so the
    // answer is false.
    if (surface->format->BytesPerPixel != 4 || surface->format->Amask == 0) return false;
    const Uint32 mask = surface->format->Amask;
    for (int y = 0; y < surface->h; ++y) {
        // pitch is the row's length in bytes and may exceed four times the width, so rows are
        // stepped in bytes and not in pixels.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & mask) != mask) return false;
    }
    return true;
}

// Takes over the surface in every case: it waits in _adopted for RasterAt, or is freed here.
void TextureCache::Adopt(const Sprite& sprite, const std::string& svg, int width, SDL_Surface* surface) {
    Source& source = SourceOf(sprite, &svg);
    const Key key{sprite, width};
    // The order matters: try_emplace runs only once the other tests have passed, and it fails when
    // the same picture and width is already waiting, in which case the newcomer is freed.
    if (source.failed || !source.svg || _rasters.contains(key) ||
        !_adopted.try_emplace(key, surface, _frame).second)
        SDL_FreeSurface(surface);
}

// Gives a copy of the raster at exactly the size drawn, or null while there is none. Making one
// costs an extra draw, so a size must first be asked for in two frames running.
SDL_Texture* TextureCache::Fitted(const Sprite& sprite, SDL_Texture* raster, int width, int height) {
    const Key key{sprite, width, height};
    if (auto it = _fitted.find(key); it != _fitted.end()) {
        it->second.used = _frame;
        return it->second.texture;
    }
    const auto [wanted, fresh] = _wantedFitted.try_emplace(key, _frame);
    // Asked for in frame 10, a size is only noted; asked again in frame 11, 10 + 1 matches and the
    // copy is made. A second request within frame 10 does not count, and a size that changes every
    // frame never settles.
    const bool settled = !fresh && wanted->second + 1 == _frame;
    wanted->second = _frame;
    if (!settled) return nullptr;
    // The raster scaled once into a texture of the size drawn, the same way drawing would scale it.
    SDL_Texture* fitted =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!fitted) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    // The raster's tint, alpha and blend mode are saved and put back afterwards, as it is also
    // drawn directly. For the copy they are made neutral, and blending is off so that the pixels
    // replace the new texture's undefined contents, alpha included.
    SDL_GetTextureColorMod(raster, &r, &g, &b);
    SDL_GetTextureAlphaMod(raster, &a);
    SDL_GetTextureBlendMode(raster, &mode);
    SDL_SetTextureColorMod(raster, 255, 255, 255);
    SDL_SetTextureAlphaMod(raster, 255);
    SDL_SetTextureBlendMode(raster, SDL_BLENDMODE_NONE);
    const bool drawn = SDL_SetRenderTarget(_renderer, fitted) == 0 &&
                       SDL_RenderCopy(_renderer, raster, nullptr, nullptr) == 0;
    // Put back even when the copy failed, or later drawing would land in the wrong texture.
    SDL_SetRenderTarget(_renderer, previous);
    // Going back to the window restores its scale; going back to another texture resets it.
    if (previous) SDL_RenderSetScale(_renderer, scaleX, scaleY);
    SDL_SetTextureColorMod(raster, r, g, b);
    SDL_SetTextureAlphaMod(raster, a);
    SDL_SetTextureBlendMode(raster, mode);
    if (!drawn) {
        SDL_DestroyTexture(fitted);
        return nullptr;
    }
    SDL_SetTextureBlendMode(fitted, SDL_BLENDMODE_BLEND);
    // Scaling an opaque picture leaves it opaque, so the copy inherits the mark without its pixels
    // being read back.
    if (IsOpaque(raster)) _opaque.insert(fitted);
    _wantedFitted.erase(key);
    _fitted.emplace(key, Raster{fitted, _frame});
    return fitted;
}

void TextureCache::EndFrame() {
    ++_frame;
    if (_frame % 60 != 0) return;
    for (auto* textures : {&_rasters, &_fitted}) {
        for (auto it = textures->begin(); it != textures->end();) {
            // A raster last drawn in frame 100 is 260 frames old at the check in frame 360 and
            // stays; at 420 it is 320 old and goes.
            if (_frame - it->second.used > kKeepFrames) {
                // _opaque knows textures by address. A stale entry could mark a later texture at
                // the same address as opaque.
                _opaque.erase(it->second.texture);
                SDL_DestroyTexture(it->second.texture);
                it = textures->erase(it);
            } else {
                ++it;
            }
        }
    }
    // _frame has already moved on, so sizes asked for in the frame just ended still satisfy second
    // + 1 == _frame and stay; older ones can no longer settle.
    std::erase_if(_wantedFitted, [this](const auto& entry) { return entry.second + 1 < _frame; });
    // Adopted surfaces that were not drawn in time are freed here, inside the test, because
    // erasing the entry would only drop the pointer.
    std::erase_if(_adopted, [this](const auto& entry) {
        const bool old = _frame - entry.second.frame > kKeepFrames;
        if (old) SDL_FreeSurface(entry.second.surface);
        return old;
    });
}

}  // namespace engine::sdl
