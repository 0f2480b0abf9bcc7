#pragma once
// StartPrefetch: the first frame's canvas, fonts, texts and pictures, made on worker threads while the
// game builds and the display opens; the display takes the canvas and the renderer adopts the rest
// before it draws that frame. The draw list it is started with is a hint: whatever the frame needs that
// was not made is made as it is drawn, and whatever was made but is not drawn is let go like any other
// picture or text.
#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/DrawList.h"
#include "engine/sdl/RasterCache.h"
#include "engine/sdl/TextCache.h"

namespace engine::sdl {

class StartPrefetch {
public:
    struct Picture {
        Sprite sprite;
        int width = 0;                   // the raster width the picture cache files it under
        SDL_Surface* surface = nullptr;  // owned by whoever took it
        float aspect = 0;                // as placed: the SVG's viewBox (0 where the picture keeps none)
        std::string svg;                 // the picture's text, as read
    };

    // Needs no display. `scale`: the output pixels per canvas unit the first frame is drawn at;
    // `canvas`: a headless canvas surface is made at once (clearing its 8 MB costs as much as the rest of
    // opening the display); `rasterFolder`: where kept rasters are read from and new ones written to.
    // `linearScaling`: the renderer's pictures scale linearly (as the backdrop is painted ahead).
    StartPrefetch(float scale, bool canvas, std::filesystem::path fontFolder,
                  std::optional<std::filesystem::path> rasterFolder, bool linearScaling = true);
    ~StartPrefetch();
    StartPrefetch(const StartPrefetch&) = delete;
    StartPrefetch& operator=(const StartPrefetch&) = delete;

    // Starts on the first frame's draw list (once).
    void Start(const DrawList& hint);
    float Scale() const { return _scale; }

    // The canvas surface (null when none was asked for or it could not be made), once it is made and
    // the kept composition of the first frame's backdrop, if any, is read into it; the caller holds a
    // reference to it (SDL_FreeSurface). Without a kept one, the backdrop is painted into it before Wait
    // returns, so nothing may draw into it till then.
    SDL_Surface* TakeCanvas();
    // After Wait: the key of the backdrop composition the canvas holds; empty when none. Kept: it was
    // read from the raster cache; else painted there.
    const std::string& CanvasHolds() const { return _canvasHolds; }
    bool CanvasKept() const { return _canvasKept; }
    bool LinearScaling() const { return _linear; }

    // Waits for the rest of the work; then the results may be taken, on the thread that draws.
    void Wait();
    // The fonts and rendered texts, for a renderer's text cache to adopt.
    const std::vector<std::unique_ptr<TextCache>>& Texts() { return _texts; }
    // The pictures made; the caller owns their surfaces from then on.
    std::vector<Picture> TakePictures() { return std::move(_pictures); }

private:
    // Lays out and renders every `parts`th text of the hint from the `part`th on, into its own cache.
    void PrepareTexts(std::size_t part, std::size_t parts);
    void PreparePictures();
    void ReadBackdrop();
    void PaintBackdrop();
    static void Join(std::thread& thread);

    DrawList _hint;
    float _scale;
    bool _linear;
    std::optional<RasterCache> _disk;  // till the end: it writes new rasters after handing them over
    bool _ttf = false;
    std::shared_ptr<FontFiles> _fontFiles;           // read once for all the text threads
    std::vector<std::unique_ptr<TextCache>> _texts;  // one a thread; cleared before SDL_ttf may end
    std::vector<Picture> _pictures;
    SDL_Surface* _canvas = nullptr;
    std::string _startKey;  // of the first frame's backdrop composition
    std::string _canvasHolds;
    bool _canvasKept = true;
    std::thread _canvasThread, _pictureThread, _decoderThread;
    std::vector<std::thread> _textThreads;
};

}  // namespace engine::sdl
