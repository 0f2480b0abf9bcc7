#pragma once
// Backdrop: a frame's leading layers that cover the whole canvas (a backdrop picture and its veils),
// composed into one texture while they stay the same, for a renderer that blends them in software. Those
// of the first frame (the start screen at rest) are also kept in the raster cache, so that the next start
// copies them in one piece; no other screen's are, as each costs a screen of pixels on disk.
#include <SDL2/SDL.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DrawList.h"

namespace engine::sdl {

class TextureCache;

class Backdrop {
public:
    // With `pictures` (their content and their disk cache), the start's composition is kept across runs;
    // `target` is the surface the renderer draws into, if it is one (a kept composition is read into it).
    explicit Backdrop(SDL_Renderer* renderer, TextureCache* pictures = nullptr, SDL_Surface* target = nullptr)
        : _renderer(renderer), _pictures(pictures), _target(target) {}
    ~Backdrop();
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    // Before the frame's pictures are made: how many leading commands Draw will copy from a composition
    // (this run's, or on the first frame one kept by an earlier run); their pictures need no raster.
    std::size_t Ready(const DrawList& list);
    // Draws the leading whole-canvas layers of `list` from the composed texture and returns how many
    // commands that covered; 0 when there is nothing to compose or the layers are new (`draw` then
    // draws them as usual on this frame). `draw` draws one layer; it is also used for composing.
    std::size_t Draw(const DrawList& list, const std::function<void(const DrawImage&)>& draw);
    // Whether this frame's Draw reads a kept composition straight into the whole target surface (then
    // nothing needs clearing first).
    bool FillsTarget() const;
    // Composes the first frame's layers into the raster cache, unless they came from there, were kept
    // already or the output has changed size since. Meant for when the run is done with drawing.
    void KeepStart(const std::function<void(const DrawImage&)>& draw);

    // The text a kept composition of `list`'s leading layers at `width` x `height` is filed under, the
    // pictures' SVG text given by `content`; empty when the list starts with no such layers or a
    // picture has no content. The same that drawing uses, for reading one ahead (any thread).
    static std::string StartKey(const DrawList& list, int width, int height,
                                const std::function<std::string_view(const Sprite&)>& content);
    // The target surface already holds the kept composition filed under `key` (read there ahead): the
    // first frame, if its layers have that key, draws them by taking it as it is.
    void TargetHolds(std::string key) { _targetHolds = std::move(key); }

private:
    // The leading layers that cover the canvas; empty when fewer than two (one costs the same either way).
    static std::vector<DrawImage> Layers(const DrawList& list);
    void OutputSize(int& width, int& height) const;
    bool Holds(const std::vector<DrawImage>& layers, Color clear, int width, int height) const;
    // The text a kept composition is filed under: everything its pixels depend on (the pictures by their
    // content); empty when a layer's picture has no content to name it by.
    std::string KeyOf(const std::vector<DrawImage>& layers, Color clear, int width, int height) const;
    static std::string KeyOf(const std::vector<DrawImage>& layers, Color clear, int width, int height,
                             const std::function<std::string_view(const Sprite&)>& content);
    bool UseTexture(SDL_Texture* texture, int width, int height);
    // The kept composition read onto the output (into the target, or a texture then copied); false when
    // it could not be read, the output then cleared again.
    bool DrawKept(const DrawList& list, int width, int height);
    bool TargetTakes(int width, int height) const;

    SDL_Renderer* _renderer;
    TextureCache* _pictures;
    SDL_Surface* _target;
    std::string _kept;  // the key of a kept composition Ready found for the first frame
    SDL_Texture* _texture = nullptr;
    int _width = 0, _height = 0;
    Color _clear;
    std::vector<DrawImage> _composed;  // what the texture shows
    std::vector<DrawImage> _seen;      // the layers of the frame before
    bool _startSeen = false;           // the first frame was drawn: its layers are these
    std::vector<DrawImage> _start;
    Color _startClear;
    int _startWidth = 0, _startHeight = 0;
    bool _startKept = false;
    std::string _targetHolds;
};

}  // namespace engine::sdl
