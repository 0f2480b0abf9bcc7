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
    return r.x <= 0 && r.y <= 0 && r.x + r.w >= kWidth && r.y + r.h >= kHeight &&
           image->rotationDegrees == 0 && image->cornerRadius == 0 &&
           (image->fill == FillMethod::None || image->fillAmount >= 1);
}

}  // namespace

Backdrop::~Backdrop() {
    if (_texture) SDL_DestroyTexture(_texture);
}

std::vector<DrawImage> Backdrop::Layers(const DrawList& list) {
    std::size_t count = 0;
    while (count < list.commands.size() && CoversCanvas(list.commands[count])) ++count;
    std::vector<DrawImage> layers;
    if (count < 2) return layers;
    layers.reserve(count);
    for (std::size_t i = 0; i < count; ++i) layers.push_back(std::get<DrawImage>(list.commands[i]));
    return layers;
}

void Backdrop::OutputSize(int& width, int& height) const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(_renderer, &sx, &sy);
    width = static_cast<int>(kWidth * sx);
    height = static_cast<int>(kHeight * sy);
}

bool Backdrop::Holds(const std::vector<DrawImage>& layers, Color clear, int width, int height) const {
    return _texture && layers == _composed && clear == _clear && width == _width && height == _height;
}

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
        std::snprintf(line, sizeof line, "%a %a %a %a, tint %d %d %d %d, fill %d %a, aspect %d, %zu bytes\n",
                      layer.rect.x, layer.rect.y, layer.rect.w, layer.rect.h, layer.tint.r, layer.tint.g,
                      layer.tint.b, layer.tint.a, static_cast<int>(layer.fill), layer.fillAmount,
                      layer.preserveAspect ? 1 : 0, content.size());
        key += line;
        key += content;
    }
    return key;
}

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

bool Backdrop::FillsTarget() const {
    int width = 0, height = 0;
    OutputSize(width, height);
    return !_startSeen && !_kept.empty() && TargetTakes(width, height);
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
            SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
            float sx = 1, sy = 1;
            SDL_RenderGetScale(_renderer, &sx, &sy);
            const SDL_FRect whole{0, 0, (static_cast<float>(width) + 0.25f) / sx,
                                  (static_cast<float>(height) + 0.25f) / sy};
            SDL_RenderCopyF(_renderer, _texture, nullptr, &whole);
        } else if (!read) {
            SDL_DestroyTexture(texture);
        }
    }
    _kept.clear();
    _targetHolds.clear();
    if (!drawn) {
        SDL_SetRenderDrawColor(_renderer, list.clear.r, list.clear.g, list.clear.b, 255);
        SDL_RenderClear(_renderer);
    }
    return drawn;
}

void Backdrop::KeepStart(const std::function<void(const DrawImage&)>& draw) {
    if (_startKept || _start.empty()) return;
    _startKept = true;
    int width = 0, height = 0;
    OutputSize(width, height);
    const std::string key = KeyOf(_start, _startClear, width, height);
    if (key.empty() || width != _startWidth || height != _startHeight) return;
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
        if (!_kept.empty() && DrawKept(list, width, height)) {
            // Drawn as a composition would be: from now on the layers are held.
            _startKept = true;
            _seen = std::move(layers);
            if (_texture) {
                _composed = _seen;
                _clear = list.clear;
            }
            return _seen.size();
        }
    }
    _kept.clear();
    if (layers.empty()) return 0;
    if (!Holds(layers, list.clear, width, height)) {
        // Layers that change from frame to frame (a fade) are drawn as they come; they are composed
        // once they have held for a frame.
        const bool held = layers == _seen;
        _seen = std::move(layers);
        if (!held) return 0;
        if (!_texture || width != _width || height != _height) {
            SDL_Texture* target = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                                                    SDL_TEXTUREACCESS_TARGET, width, height);
            if (!UseTexture(target, width, height)) return 0;
        }
        SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
        if (SDL_SetRenderTarget(_renderer, _texture) != 0) {
            // A texture read back from the cache cannot be drawn into: compose into one that can.
            SDL_Texture* target = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                                                    SDL_TEXTUREACCESS_TARGET, width, height);
            if (!UseTexture(target, width, height) || SDL_SetRenderTarget(_renderer, _texture) != 0) return 0;
        }
        // A texture target draws unscaled: the canvas takes the scale of the output again.
        SDL_RenderSetScale(_renderer, sx, sy);
        SDL_SetRenderDrawColor(_renderer, list.clear.r, list.clear.g, list.clear.b, 255);
        SDL_RenderClear(_renderer);
        for (const DrawImage& layer : _seen) draw(layer);
        SDL_SetRenderTarget(_renderer, previous);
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

}  // namespace engine::sdl
