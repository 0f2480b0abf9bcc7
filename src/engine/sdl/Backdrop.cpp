/*
 * Spares a software renderer from blending several whole-screen layers anew on each frame by
 * copying them in one finished piece. The calls of a frame go Ready, FillsTarget, Draw: Ready
 * leaves the key of a stored first frame in _kept, FillsTarget leaves a prepared paint in
 * _straight, and Draw uses up both. Draw tries in turn the stored composition, a paint straight
 * into the target surface and the composed texture, which is remade when layers, clear colour or
 * output size differ. KeepStart comes last and stores the first frame's layers for a later run.
 */
#include "engine/sdl/Backdrop.h"

#include <algorithm>
#include <cstdio>

#include "engine/sdl/TextureCache.h"

namespace engine::sdl {

namespace {

constexpr float kWidth = 1080, kHeight = 1920;

// Composing any leading commands gives the same pixels; those spanning the canvas are the ones that
// cost a whole screen of blending each and seldom change.
bool CoversCanvas(const DrawCommand& command) {
    const auto* image = std::get_if<DrawImage>(&command);
    if (!image) return false;
    const RectF& r = image->rect;
    // A rect may overshoot the canvas: x = -10 with w = 1100 reaches 1090, past 1080. Rotation,
    // rounded corners or a partial fill could leave canvas pixels uncovered, so such an image ends
    // the run of layers.
    return r.x <= 0 && r.y <= 0 && r.x + r.w >= kWidth && r.y + r.h >= kHeight &&
           image->rotationDegrees == 0 && image->cornerRadius == 0 &&
           (image->fill == FillMethod::None || image->fillAmount >= 1);
}

}  // namespace

// Only the texture is owned here. The renderer has to outlive this object, as destroying a
// renderer frees its textures too.
Backdrop::~Backdrop() {
    if (_texture) SDL_DestroyTexture(_texture);
}

// Counting stops at the first command that does not cover the canvas, so the layers are exactly
// the first commands of the list and a caller can skip that many. Two covering images and then a
// text give two layers; one image and then a text give none.
std::vector<DrawImage> Backdrop::Layers(const DrawList& list) {
    std::size_t count = 0;
    while (count < list.commands.size() && CoversCanvas(list.commands[count])) ++count;
    std::vector<DrawImage> layers;
    if (count < 2) return layers;
    layers.reserve(count);
    for (std::size_t i = 0; i < count; ++i) layers.push_back(std::get<DrawImage>(list.commands[i]));
    return layers;
}

// At a render scale of 0.5 the 1080 x 1920 canvas gives 540 x 960. The scale is read at the moment
// of the call, so the renderer must then be set up for the output.
void Backdrop::OutputSize(int& width, int& height) const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(_renderer, &sx, &sy);
    width = static_cast<int>(kWidth * sx);
    height = static_cast<int>(kHeight * sy);
}

// The clear colour counts as well, since it can show through translucent layers. UseTexture
// empties _composed, so a texture just made does not pass before its layers are recorded.
bool Backdrop::Holds(const std::vector<DrawImage>& layers, Color clear, int width, int height) const {
    return _texture && layers == _composed && clear == _clear && width == _width && height == _height;
}

// An empty key means there is nothing to look up or store. A key that is not empty also tells the
// callers that _pictures->Disk() can be used.
std::string Backdrop::KeyOf(const std::vector<DrawImage>& layers, Color clear, int width, int height) const {
    if (!_pictures || !_pictures->Disk()) return {};
    return KeyOf(layers, clear, width, height,
                 [this](const Sprite& sprite) { return _pictures->Content(sprite); });
}

std::string Backdrop::StartKey(const DrawList& list, int width, int height,
                               const std::function<std::string_view(const Sprite&)>& content) {
    const std::vector<DrawImage> layers = Layers(list);
    return layers.empty() ? std::string() : KeyOf(layers, list.clear, width, height, content);
}

std::string Backdrop::KeyOf(const std::vector<DrawImage>& layers, Color clear, int width, int height,
                            const std::function<std::string_view(const Sprite&)>& contentOf) {
    SDL_version sdl{};
    SDL_GetVersion(&sdl);
    char line[256];
    std::snprintf(line, sizeof line, "composed backdrop 1, SDL %d.%d.%d, %d x %d, clear %d %d %d\n",
                  sdl.major, sdl.minor, sdl.patch, width, height, clear.r, clear.g, clear.b);
    std::string key = line;
    for (const DrawImage& layer : layers) {
        std::string_view content;
        if (!layer.sprite.IsEmpty()) {
            content = contentOf(layer.sprite);
            if (content.empty()) return {};
        }
        // %a writes a float exactly, in hexadecimal, so rects that differ by the smallest step get
        // different keys. The byte count marks where the content after it ends. Rotation and
        // corner radius are left out because CoversCanvas admits only zero for both.
        std::snprintf(line, sizeof line, "%a %a %a %a, tint %d %d %d %d, fill %d %a, aspect %d, %zu bytes\n",
                      layer.rect.x, layer.rect.y, layer.rect.w, layer.rect.h, layer.tint.r, layer.tint.g,
                      layer.tint.b, layer.tint.a, static_cast<int>(layer.fill), layer.fillAmount,
                      layer.preserveAspect ? 1 : 0, content.size());
        key += line;
        key += content;
    }
    return key;
}

// Takes ownership of `texture` and drops the old one. A null texture still replaces the old one
// and returns false, leaving nothing held. Callers set _streaming themselves and fill in _composed
// once the pixels are there.
bool Backdrop::UseTexture(SDL_Texture* texture, int width, int height) {
    if (_texture) SDL_DestroyTexture(_texture);
    _texture = texture;
    _width = width;
    _height = height;
    _composed.clear();
    return _texture != nullptr;
}

std::size_t Backdrop::Ready(const DrawList& list) {
    std::vector<DrawImage> layers = Layers(list);
    if (layers.empty()) return 0;
    int width = 0, height = 0;
    OutputSize(width, height);
    if (Holds(layers, list.clear, width, height)) return layers.size();
    // Only the first frame looks for a kept composition: later ones compose as they go.
    if (_startSeen) return 0;
    // The key stays in _kept for FillsTarget and Draw of this same frame. A target filled ahead
    // under this key needs no look at the disk; otherwise the cache must have an entry of this
    // size, or the key is dropped.
    _kept = KeyOf(layers, list.clear, width, height);
    const bool held = !_kept.empty() && _kept == _targetHolds && TargetTakes(width, height);
    if (!_kept.empty() && !held && !_pictures->Disk()->Has(_kept, width, height, SDL_PIXELFORMAT_ARGB8888))
        _kept.clear();
    return _kept.empty() ? 0 : layers.size();
}

bool Backdrop::TargetTakes(int width, int height) const {
    return _target && _target->w == width && _target->h == height &&
           _target->format->format == SDL_PIXELFORMAT_ARGB8888;
}

// Runs after Ready, whose _kept it reads, and before Draw, which takes _straight. The old paint is
// dropped first, so that an early return cannot leave one from an earlier frame behind.
bool Backdrop::FillsTarget(const DrawList& list) {
    _straight.reset();
    int width = 0, height = 0;
    OutputSize(width, height);
    if (!TargetTakes(width, height)) return false;
    if (!_startSeen && !_kept.empty()) return true;
    // Layers that are new on this frame are painted straight into the target; held ones are kept.
    const std::vector<DrawImage> layers = Layers(list);
    // No straight paint is made without layers, for layers the texture already shows, or for
    // layers equal to the last frame's, which have come to rest and are worth composing. A plain
    // veil fading in has a new tint on each frame, so it gets past all three and is painted into
    // the target each time.
    if (layers.empty() || Holds(layers, list.clear, width, height) || layers == _seen) return false;
    _straight = PaintOf(layers, list.clear, width, height);
    return _straight.has_value();
}

std::optional<LayerPaint> Backdrop::PaintOf(const std::vector<DrawImage>& layers, Color clear, int width,
                                            int height) {
    if (!_own || !_pictureOf || layers.empty() || width <= 0 || height <= 0) return std::nullopt;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(_renderer, &sx, &sy);
    return Paint(layers, clear, sx, sy, [this](const DrawImage& layer, LayerPicture& picture) {
        SDL_Texture* raster = _pictureOf(layer, picture.rect);
        SDL_ScaleMode mode = SDL_ScaleModeNearest;
        // A false from here gives up the whole paint, not just this layer: the layers are painted
        // in one pass or not at all.
        if (!raster || SDL_GetTextureScaleMode(raster, &mode) != 0) return false;
        picture.linear = mode != SDL_ScaleModeNearest;
        SDL_QueryTexture(raster, &picture.format, nullptr, nullptr, nullptr);
        picture.pixels = PixelsOf(layer.sprite, raster, picture.width, picture.height);
        picture.opaque = _pictures && _pictures->IsOpaque(raster);
        return picture.pixels != nullptr;
    });
}

bool Backdrop::PaintStart(const DrawList& list, SDL_Surface* canvas, bool linear,
                          const std::function<SDL_Surface*(const DrawImage& layer, RectF& rect)>& rasterOf) {
    const std::vector<DrawImage> layers = Layers(list);
    if (layers.empty() || !canvas || canvas->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    std::vector<std::vector<Uint32>> read;
    // Room for each layer is set aside up front, because picture.pixels points at an element of
    // `read` and growth would move it.
    read.reserve(layers.size());
    const auto paint = Paint(layers, list.clear, 1, 1, [&](const DrawImage& layer, LayerPicture& picture) {
        SDL_Surface* raster = rasterOf(layer, picture.rect);
        if (!raster || SDL_BYTESPERPIXEL(raster->format->format) != 4) return false;
        // As a renderer would hold it: a texture of the raster's own format, scaled as the renderer's are;
        // read back as ARGB8888, as drawing reads it.
        auto& pixels = read.emplace_back(static_cast<std::size_t>(raster->w) * raster->h);
        if (SDL_ConvertPixels(raster->w, raster->h, raster->format->format, raster->pixels, raster->pitch,
                              SDL_PIXELFORMAT_ARGB8888, pixels.data(), raster->w * 4) != 0)
            return false;
        picture.pixels = &pixels;
        picture.width = raster->w;
        picture.height = raster->h;
        picture.format = raster->format->format;
        picture.opaque = TextureCache::AllOpaque(raster);
        picture.linear = linear;
        return true;
    });
    // The canvas is written only after each layer was accepted, so a false leaves its pixels as
    // they were.
    if (!paint || SDL_LockSurface(canvas) != 0) return false;
    paint->Paint(static_cast<Uint32*>(canvas->pixels), canvas->pitch, canvas->w, canvas->h);
    SDL_UnlockSurface(canvas);
    return true;
}

// Collects the layers, bottom first, over the opaque clear colour; no pixel is written yet. One
// layer that cannot be matched to SDL's result makes the answer empty, and the caller then needs
// another way for the whole stack.
std::optional<LayerPaint> Backdrop::Paint(
    const std::vector<DrawImage>& layers, Color clear, float sx, float sy,
    const std::function<bool(const DrawImage&, LayerPicture&)>& pictureOf) {
    // The output pixels SDL's software renderer gives a rect: each coordinate scaled and cut.
    const auto pixels = [sx, sy](const RectF& r, int least) {
        // Cut, not rounded: at scale 0.5 a width of 1081 is 540.5 and gives 540. A fill passes 1
        // as `least` and keeps at least a pixel; a picture passes 0 and may come out empty, which
        // is turned down below.
        return SDL_Rect{static_cast<int>(r.x * sx), static_cast<int>(r.y * sy),
                        std::max(static_cast<int>(r.w * sx), least),
                        std::max(static_cast<int>(r.h * sy), least)};
    };
    // Clear 16, 32, 48 becomes 0xFF102030: alpha is full, so the result can be copied without
    // blending.
    LayerPaint paint(0xFF000000u | (static_cast<Uint32>(clear.r) << 16) |
                     (static_cast<Uint32>(clear.g) << 8) | clear.b);
    for (const DrawImage& layer : layers) {
        if (layer.tint.a == 0) continue;  // drawn as nothing
        if (layer.sprite.IsEmpty()) {
            paint.Fill(pixels(layer.rect, 1), {layer.tint.r, layer.tint.g, layer.tint.b, layer.tint.a});
            continue;
        }
        // A picture as it is; a tinted or faded one is left to SDL.
        if (layer.tint != Color{}) return std::nullopt;
        LayerPicture picture;
        if (!pictureOf(layer, picture)) return std::nullopt;
        const SDL_Rect place = pixels(picture.rect, 0);
        const bool linear = picture.linear;
        const Uint32 format = picture.format;
        const int w = picture.width, h = picture.height;
        const std::vector<Uint32>* read = place.w > 0 && place.h > 0 ? picture.pixels : nullptr;
        if (!read) return std::nullopt;
        auto alpha = LayerPaint::Alpha::Opaque;
        if (!picture.opaque) {
            // Only the blends whose arithmetic is ours to match: SDL blends a picture after scaling it
            // (or one it need not scale) in vector code when both are of one format.
            const bool scaling = !linear && (w != place.w || h != place.h);
            // A translucent 540 x 960 raster shown at 1080 x 1920 with nearest scaling is
            // BlendedScaling, whatever its format. With linear scaling, or at its own size, it is
            // BlendedScaled and accepted only as ABGR8888.
            if (!scaling && format != SDL_PIXELFORMAT_ABGR8888) return std::nullopt;
            alpha = scaling ? LayerPaint::Alpha::BlendedScaling : LayerPaint::Alpha::BlendedScaled;
        }
        paint.Picture(std::make_shared<PictureScale>(read->data(), w * 4, w, h, place.w, place.h, linear),
                      place, alpha);
    }
    return paint;
}

// Drawing a copy and reading it back is slow, so the last result stays in _read and is reused
// while sprite and size match. There is one slot: another picture replaces it, and the returned
// pointer refers to that slot.
const std::vector<Uint32>* Backdrop::PixelsOf(const Sprite& sprite, SDL_Texture* raster, int& width,
                                              int& height) {
    Uint32 format = 0;
    if (SDL_QueryTexture(raster, &format, nullptr, &width, &height) != 0 || width <= 0 || height <= 0 ||
        SDL_BYTESPERPIXEL(format) != 4 || format == SDL_PIXELFORMAT_ARGB2101010)
        return nullptr;
    if (_read.sprite == sprite && _read.width == width && _read.height == height) return &_read.pixels;
    // Copied as it is into a texture that can be read back: SDL keeps a texture's pixels to itself.
    SDL_Texture* copy =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy) return nullptr;
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(_renderer, &sx, &sy);
    // Every copy of a picture sets its own tint and blending first, so these need no restoring.
    SDL_SetTextureColorMod(raster, 255, 255, 255);
    SDL_SetTextureAlphaMod(raster, 255);
    // With blending off the raster's alpha is copied unchanged instead of being mixed with what
    // the new texture holds.
    SDL_SetTextureBlendMode(raster, SDL_BLENDMODE_NONE);
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    const bool read =
        SDL_SetRenderTarget(_renderer, copy) == 0 &&
        SDL_RenderCopy(_renderer, raster, nullptr, nullptr) == 0 &&
        SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) == 0;
    // The target goes back even if a step failed. SDL restores the scale itself for the default
    // target, but a texture target has to be given it again.
    SDL_SetRenderTarget(_renderer, previous);
    if (previous) SDL_RenderSetScale(_renderer, sx, sy);
    SDL_DestroyTexture(copy);
    if (!read) return nullptr;
    _read = {sprite, width, height, std::move(pixels)};
    return &_read.pixels;
}

bool Backdrop::PaintTexture(const LayerPaint& paint, int width, int height) {
    if (!_texture || !_streaming || width != _width || height != _height) {
        if (!UseTexture(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                          width, height),
                        width, height))
            return false;
        _streaming = true;
    }
    void* pixels = nullptr;
    int pitch = 0;
    // Locking a streaming texture does not promise its old pixels, so the paint has to write the
    // whole area. Rows are `pitch` bytes apart, which may be more than width * 4.
    if (SDL_LockTexture(_texture, nullptr, &pixels, &pitch) != 0) return false;
    paint.Paint(static_cast<Uint32*>(pixels), pitch, width, height);
    SDL_UnlockTexture(_texture);
    return true;
}

bool Backdrop::DrawKept(const DrawList& list, int width, int height) {
    const RasterCache& disk = *_pictures->Disk();
    bool drawn = false;
    if (TargetTakes(width, height)) {
        // Straight into the output: no texture of a screen's size to make and copy on the first frame.
        SDL_RenderFlush(_renderer);
        if (_kept == _targetHolds) {
            drawn = true;
        } else {
            drawn =
                SDL_LockSurface(_target) == 0 && disk.LoadInto(_kept, width, height, SDL_PIXELFORMAT_ARGB8888,
                                                               _target->pixels, _target->pitch);
            SDL_UnlockSurface(_target);
        }
    } else if (SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                                                        SDL_TEXTUREACCESS_STREAMING, width, height)) {
        void* pixels = nullptr;
        int pitch = 0;
        const bool read = SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0 &&
                          disk.LoadInto(_kept, width, height, SDL_PIXELFORMAT_ARGB8888, pixels, pitch);
        SDL_UnlockTexture(texture);
        if (read && UseTexture(texture, width, height)) {
            drawn = true;
            _streaming = true;
            SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
            float sx = 1, sy = 1;
            SDL_RenderGetScale(_renderer, &sx, &sy);
            // At scale 0.5 and width 540 this is 540.25 / 0.5 = 1080.5 units, which scales back to
            // 540.25 and cuts to 540. Without the excess, a product just short of 540 would cut to
            // 539.
            const SDL_FRect whole{0, 0, (static_cast<float>(width) + 0.25f) / sx,
                                  (static_cast<float>(height) + 0.25f) / sy};
            SDL_RenderCopyF(_renderer, _texture, nullptr, &whole);
        } else if (!read) {
            SDL_DestroyTexture(texture);
        }
    }
    // Both keys serve one frame: the target will be drawn over, so its content must not be taken
    // for this composition again.
    _kept.clear();
    _targetHolds.clear();
    // FillsTarget may have told the caller that nothing needs clearing, so a failed read has to
    // leave a cleared output for the layers drawn next.
    if (!drawn) {
        SDL_SetRenderDrawColor(_renderer, list.clear.r, list.clear.g, list.clear.b, 255);
        SDL_RenderClear(_renderer);
    }
    return drawn;
}

void Backdrop::KeepStart(const std::function<void(const DrawImage&)>& draw) {
    // The flag is set before the work, so a failed attempt is not repeated either. _start is empty
    // when no frame was drawn or the first had fewer than two covering layers.
    if (_startKept || _start.empty()) return;
    _startKept = true;
    int width = 0, height = 0;
    OutputSize(width, height);
    const std::string key = KeyOf(_start, _startClear, width, height);
    if (key.empty() || width != _startWidth || height != _startHeight) return;
    if (const auto paint = PaintOf(_start, _startClear, width, height)) {
        if (SDL_Surface* pixels =
                SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
            paint->Paint(static_cast<Uint32*>(pixels->pixels), pixels->pitch, width, height);
            _pictures->Disk()->Store(key, width, pixels);
            SDL_FreeSurface(pixels);
        }
        return;
    }
    SDL_Texture* target =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) return;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(_renderer, &sx, &sy);
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    if (SDL_SetRenderTarget(_renderer, target) == 0) {
        SDL_RenderSetScale(_renderer, sx, sy);
        SDL_SetRenderDrawColor(_renderer, _startClear.r, _startClear.g, _startClear.b, 255);
        SDL_RenderClear(_renderer);
        for (const DrawImage& layer : _start) draw(layer);
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        // Read before the target is switched back, as SDL reads from the current target.
        if (pixels && SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels,
                                           pixels->pitch) == 0)
            _pictures->Disk()->Store(key, width, pixels);
        if (pixels) SDL_FreeSurface(pixels);
        SDL_SetRenderTarget(_renderer, previous);
        if (previous) SDL_RenderSetScale(_renderer, sx, sy);
    }
    SDL_DestroyTexture(target);
}

std::size_t Backdrop::Draw(const DrawList& list, const std::function<void(const DrawImage&)>& draw) {
    const std::optional<LayerPaint> straight = std::move(_straight);
    // Moving from an optional leaves it engaged, so the reset is what keeps this paint from
    // serving a second frame.
    _straight.reset();
    std::vector<DrawImage> layers = Layers(list);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(_renderer, &sx, &sy);
    int width = 0, height = 0;
    OutputSize(width, height);
    if (!_startSeen) {
        _startSeen = true;
        _start = layers;
        _startClear = list.clear;
        _startWidth = width;
        _startHeight = height;
        // A composition painted into the target ahead is still to be kept.
        const bool painted =
            !_kept.empty() && _kept == _targetHolds && !_targetHoldsKept && TargetTakes(width, height);
        // DrawKept empties _kept and _targetHolds, so `painted` has to be worked out before this
        // call. If it fails, the ways below are tried on the cleared output.
        if (!_kept.empty() && DrawKept(list, width, height)) {
            // Drawn as a composition would be: from now on the layers are held.
            _startKept = !painted;
            _seen = std::move(layers);
            // A texture exists here only if the composition was read into one. If it went straight
            // into the target there is none, and a next frame with the same layers finds them
            // equal to _seen and composes them.
            if (_texture) {
                _composed = _seen;
                _clear = list.clear;
            }
            return _seen.size();
        }
    }
    _kept.clear();
    // _composed and the texture stay as they are, so layers that return after such a frame can be
    // copied at once.
    if (layers.empty()) return 0;
    if (straight && TargetTakes(width, height)) {
        // New layers painted straight into the output: nothing is kept until they hold.
        SDL_RenderFlush(_renderer);
        if (SDL_LockSurface(_target) == 0) {
            straight->Paint(static_cast<Uint32*>(_target->pixels), _target->pitch, width, height);
            SDL_UnlockSurface(_target);
            _seen = std::move(layers);
            return _seen.size();
        }
        SDL_SetRenderDrawColor(_renderer, list.clear.r, list.clear.g, list.clear.b, 255);
        SDL_RenderClear(_renderer);
    }
    if (!Holds(layers, list.clear, width, height)) {
        // Layers that change from frame to frame (a fade) are drawn as they come unless the game paints
        // them; they are composed once they have held for a frame.
        const bool held = layers == _seen;
        _seen = std::move(layers);
        const std::optional<LayerPaint> paint = PaintOf(_seen, list.clear, width, height);
        // A tinted picture under a veil cannot be painted: on its first frame this returns 0 and
        // the caller draws it, on the second `held` is true and it is composed through `draw`, and
        // from the third the texture is simply copied.
        if (!held && !paint) return 0;
        if (paint) {
            if (!PaintTexture(*paint, width, height)) return 0;
        } else if (!ComposeTexture(list.clear, width, height, draw)) {
            return 0;
        }
        // Recorded only once the texture is filled: after the early returns above, _composed must
        // not claim the new layers.
        _composed = _seen;
        _clear = list.clear;
    }
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
    // A quarter pixel over, so that the renderer's own rounding lands on the texture's own size.
    const SDL_FRect whole{0, 0, (static_cast<float>(_width) + 0.25f) / sx,
                          (static_cast<float>(_height) + 0.25f) / sy};
    SDL_RenderCopyF(_renderer, _texture, nullptr, &whole);
    return _composed.size();
}

// Takes the layers from _seen, so Draw has to store them there first. `draw` reaches the texture
// because it is the renderer's current target during the loop.
bool Backdrop::ComposeTexture(Color clear, int width, int height,
                              const std::function<void(const DrawImage&)>& draw) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(_renderer, &sx, &sy);
    // A texture painted into (or read back from the cache) cannot be drawn into: one that can is made.
    if (!_texture || _streaming || width != _width || height != _height) {
        SDL_Texture* target =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!UseTexture(target, width, height)) return false;
        _streaming = false;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    if (SDL_SetRenderTarget(_renderer, _texture) != 0) return false;
    // A texture target draws unscaled: the canvas takes the scale of the output again.
    SDL_RenderSetScale(_renderer, sx, sy);
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(_renderer);
    for (const DrawImage& layer : _seen) draw(layer);
    SDL_SetRenderTarget(_renderer, previous);
    return true;
}

}  // namespace engine::sdl
