#pragma once
// SdlRenderer: rasterises the engine's draw list with an SDL renderer (a window or an offscreen surface).
#include <SDL2/SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/RedrawCheck.h"
#include "engine/Renderer.h"
#include "engine/platform/Folders.h"
#include "engine/sdl/Backdrop.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"

namespace engine::sdl {

class StartPrefetch;

class SdlRenderer : public Renderer {
public:
    static constexpr int kCanvasWidth = 1080;
    static constexpr int kCanvasHeight = 1920;
    // Opaque fills narrower than this (output pixels) are blended: the plain fill costs more per row.
    static constexpr float kPlainFillMinWidth = 64;

    // `renderer` draws the 1080 x 1920 canvas: either a window's with a logical size set, or a
    // software renderer on `target`, a canvas-sized surface (headless). Neither is owned.
    // SVG rasters are kept in `rasterFolder` across runs when it is given.
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target,
                std::filesystem::path fontFolder = platform::FontFolder(),
                std::optional<std::filesystem::path> rasterFolder = std::nullopt);

    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws and presents the frame, unless it equals the one shown (then nothing is drawn).
    void Render(const DrawList& list) override;
    // Whether the last Render drew and presented.
    bool DrewLastFrame() const { return _drew; }
    // The shown picture was lost or changed by the window system: the next frame is drawn.
    void Invalidate() { _redraw.Invalidate(); }
    // Off: every command is drawn, also those a later opaque full-screen fill covers (tests compare).
    void SetSkipCovered(bool skip) { _skipCovered = skip; }
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    // Once the run is done drawing: the first frame's backdrop and veils go to the raster cache in one
    // piece (software rendering only), for the next start to copy instead of drawing.
    void KeepStartBackdrop();

    // A text as this renderer lays it out in its box: after shrinking or cutting to fit, the widest
    // line and the height of all lines, and the smallest type size drawn (all in canvas units).
    struct TextExtent {
        float w = 0, h = 0;
        float smallestSize = 0;  // 0 for a text with nothing to read
    };
    TextExtent Measure(const DrawText& text);

    struct Piece {
        std::string text;
        int size = 40;  // output pixels
        float w = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        float w = 0, ascent = 0, height = 0;
    };
    // The one layout that drawing, measuring and preparing texts ahead share: fitting, wrapping and line
    // metrics, by the fonts of `texts` at `scale` output pixels per canvas unit. Returns the text as
    // drawn: source itself, or its copy fitted to the box (kept in `fitted`).
    static const DrawText& Layout(TextCache& texts, float scale, const DrawText& source, DrawText& fitted,
                                  std::vector<Line>& lines);

    // Takes what `prefetch` made for the first frame (waiting for it), unless it was made for another
    // scale than this output's.
    void Adopt(StartPrefetch& prefetch);
    // Where a picture lands: `image`'s rect, narrowed to the picture's shape (width over height) when it
    // keeps its aspect.
    static RectF PlacePicture(const DrawImage& image, float aspect);

private:
    // Rasterises the pictures the frame lacks, several at once (a new screen lacks many).
    void Prepare(const DrawList& list);
    void DrawFrame(const DrawList& list);
    // Where a picture lands: its rect, narrowed to the picture's shape when it keeps its aspect.
    RectF PictureRect(const DrawImage& image);
    void Draw(const DrawImage& image);
    void Draw(const DrawText& text);
    void DrawSolid(const DrawImage& image, const RectF& rect);
    void FillRect(const RectF& rect, SDL_Color color);
    // An opaque fill written straight into the target surface, on the very pixels SDL would fill; false
    // where that cannot be done for sure (no surface of ours, letterbox bars, a clip at another scale).
    bool FillTarget(const RectF& rect, SDL_Color color);
    // Straight edges as plain fills and corners from a cached disc: far cheaper than triangles.
    void FillRounded(const RectF& rect, float radius, SDL_Color color);
    SDL_Texture* Disc(float radius);
    // The rect in canvas units that the renderer draws on exactly these output pixels.
    RectF PixelRect(int x, int y, int w, int h) const;
    void DrawPicture(const DrawImage& image, SDL_Texture* texture, const RectF& rect);
    void PushClip(const RectF& rect);
    void PopClip();
    void ApplyClip();
    // Triangle fan through `points` (canvas units), textured when `texture` is set.
    void Fan(const std::vector<SDL_FPoint>& points, const std::vector<SDL_FPoint>& uv, SDL_Color color,
             SDL_Texture* texture);
    // Output pixels per canvas unit (1 headless; the window's letterbox scale in play).
    float PixelScale() const;
    // The whole output in one colour, as SDL_RenderClear makes it.
    void Clear(Color color);
    // Whether the output has bars beside or above and below the canvas.
    bool Letterboxed() const;
    SDL_Surface* CaptureCanvas(std::string& error);

    SDL_Renderer* _renderer;
    SDL_Surface* _target;
    TextureCache _textures;
    TextCache _texts;
    RedrawCheck
        _redraw;  // also keeps a window's shown frame, redrawn for a screenshot (its back buffer is gone)
    bool _drew = false;
    bool _toldNonFinite = false;  // a command that is not finite was dropped and said so on stderr
    bool _skipCovered = true;
    bool _software = false;  // SDL's own software renderer: every scaled copy costs a pass of its own
    std::unique_ptr<Backdrop> _backdrop;  // software only: whole-screen blends are its dearest work
    std::map<int, SDL_Texture*> _discs;   // by radius in output pixels
    std::vector<RectF> _clips;
    SDL_Rect _clipRect{};  // the innermost clip as SDL was given it
    bool _clipEmpty = false;
};

}  // namespace engine::sdl
