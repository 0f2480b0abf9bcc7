#include "engine/sdl/Backdrop.h"

#include <algorithm>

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

std::size_t Backdrop::Draw(const DrawList& list, const std::function<void(const DrawImage&)>& draw) {
    std::size_t count = 0;
    while (count < list.commands.size() && CoversCanvas(list.commands[count])) ++count;
    // One layer alone costs the same drawn or copied.
    if (count < 2) return 0;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(_renderer, &sx, &sy);
    const int width = static_cast<int>(kWidth * sx), height = static_cast<int>(kHeight * sy);
    std::vector<DrawImage> layers;
    layers.reserve(count);
    for (std::size_t i = 0; i < count; ++i) layers.push_back(std::get<DrawImage>(list.commands[i]));
    const bool same =
        _texture && layers == _composed && list.clear == _clear && width == _width && height == _height;
    if (!same) {
        // Layers that change from frame to frame (a fade) are drawn as they come; they are composed
        // once they have held for a frame.
        const bool held = layers == _seen;
        _seen = std::move(layers);
        if (!held) return 0;
        if (!_texture || width != _width || height != _height) {
            if (_texture) SDL_DestroyTexture(_texture);
            _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                                         height);
            _width = width;
            _height = height;
            _composed.clear();
            if (!_texture) return 0;
        }
        SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
        if (SDL_SetRenderTarget(_renderer, _texture) != 0) return 0;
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
    return count;
}

}  // namespace engine::sdl
