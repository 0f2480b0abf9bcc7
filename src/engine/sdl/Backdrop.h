#pragma once
// Backdrop: a frame's leading layers that cover the whole canvas (a backdrop picture and its veils),
// composed into one texture while they stay the same, for a renderer that blends them in software. Those
// of the first frame (the start screen at rest) are also kept in the raster cache, so that the next start
// copies them in one piece; no other screen's are, as each costs a screen of pixels on disk.
#include <SDL2/SDL.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DrawList.h"
#include "engine/sdl/LayerPaint.h"

namespace engine::sdl {

class TextureCache;

class Backdrop {
public:
    // The raster a picture layer is drawn from and where it lands (canvas units); null when it has none.
    using PictureOf = std::function<SDL_Texture*(const DrawImage& layer, RectF& rect)>;

    // With `pictures` (their content and their disk cache), the start's composition is kept across runs;
    // `target` is the surface the renderer draws into, if it is one (a kept composition is read into it).
    // With `pictureOf`, layers the game can paint itself with SDL's pixels (opaque pictures, fills) are
    // painted in one pass instead of drawn one by one.
    explicit Backdrop(SDL_Renderer* renderer, TextureCache* pictures = nullptr, SDL_Surface* target = nullptr,
                      PictureOf pictureOf = nullptr)
        : _renderer(renderer), _pictures(pictures), _target(target), _pictureOf(std::move(pictureOf)) {}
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
    // Whether this frame's Draw writes every pixel of the target surface (a kept composition read or the
    // layers painted straight into it; then nothing needs clearing first).
    bool FillsTarget(const DrawList& list);
    // Off: layers are drawn by `draw` alone, never painted by the game (tests and benchmarks compare).
    void SetOwnPixels(bool own) { _own = own; }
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
    // `kept`: it came from the raster cache; else it was painted there ahead and is kept at the end.
    void TargetHolds(std::string key, bool kept = true) {
        _targetHolds = std::move(key);
        _targetHoldsKept = kept;
    }
    // Paints the leading whole-canvas layers of `list` into `canvas` (the canvas's own size, ARGB8888) as
    // a software renderer's Draw would paint them, the pictures' rasters given by `rasterOf` (as a
    // picture cache makes them) and scaled linearly or not as `linear` says; false, the canvas untouched,
    // where they are not layers the game paints itself. Touches no renderer: any thread may call it.
    static bool PaintStart(const DrawList& list, SDL_Surface* canvas, bool linear,
                           const std::function<SDL_Surface*(const DrawImage& layer, RectF& rect)>& rasterOf);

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
    // The layers as one paint of the game's own, when each is one it paints as SDL draws it.
    std::optional<LayerPaint> PaintOf(const std::vector<DrawImage>& layers, Color clear, int width,
                                      int height);
    // A picture layer's raster as drawing holds it, and where it lands (canvas units).
    struct LayerPicture {
        const std::vector<Uint32>* pixels = nullptr;  // ARGB8888, rows unpadded
        int width = 0, height = 0;
        Uint32 format = 0;  // of the raster as drawn from
        bool opaque = false;
        bool linear = false;
        RectF rect;
    };
    static std::optional<LayerPaint> Paint(
        const std::vector<DrawImage>& layers, Color clear, float sx, float sy,
        const std::function<bool(const DrawImage&, LayerPicture&)>& pictureOf);
    // The ARGB8888 pixels of a picture's raster, read back once for as long as it is the same.
    const std::vector<Uint32>* PixelsOf(const Sprite& sprite, SDL_Texture* raster, int& width, int& height);
    // Paints into the composition's texture (made streaming, as painting writes it directly).
    bool PaintTexture(const LayerPaint& paint, int width, int height);
    // Draws the layers seen into the composition's texture (made a render target) by `draw`.
    bool ComposeTexture(Color clear, int width, int height,
                        const std::function<void(const DrawImage&)>& draw);

    SDL_Renderer* _renderer;
    TextureCache* _pictures;
    SDL_Surface* _target;
    PictureOf _pictureOf;
    bool _own = true;
    bool _streaming = false;  // the texture is one painting writes, not one SDL draws into
    struct Read {
        Sprite sprite;
        int width = 0, height = 0;
        std::vector<Uint32> pixels;
    } _read;                              // the backdrop picture's raster, as last read back
    std::optional<LayerPaint> _straight;  // FillsTarget's paint for this frame's Draw, into the target
    std::string _kept;                    // the key of a kept composition Ready found for the first frame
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
    bool _targetHoldsKept = true;
};

}  // namespace engine::sdl
