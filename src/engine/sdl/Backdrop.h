#pragma once
// Backdrop: a frame's leading layers that cover the whole canvas (a backdrop picture and its veils),
// composed into one texture while they stay the same, for a renderer that blends them in software.
#include <SDL2/SDL.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/DrawList.h"

namespace engine::sdl {

class Backdrop {
public:
    explicit Backdrop(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~Backdrop();
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    // Draws the leading whole-canvas layers of `list` from the composed texture and returns how many
    // commands that covered; 0 when there is nothing to compose or the layers are new (`draw` then
    // draws them as usual on this frame). `draw` draws one layer; it is also used for composing.
    std::size_t Draw(const DrawList& list, const std::function<void(const DrawImage&)>& draw);

private:
    SDL_Renderer* _renderer;
    SDL_Texture* _texture = nullptr;
    int _width = 0, _height = 0;
    Color _clear;
    std::vector<DrawImage> _composed;  // what the texture shows
    std::vector<DrawImage> _seen;      // the layers of the frame before
};

}  // namespace engine::sdl
