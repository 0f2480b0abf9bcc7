#include "engine/sdl/StartPrefetch.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <future>
#include <map>
#include <string>
#include <utility>

#include "engine/Assets.h"
#include "engine/FileRead.h"
#include "engine/Occlusion.h"
#include "engine/sdl/Backdrop.h"
#include "engine/sdl/ImageLibrary.h"
#include "engine/sdl/RasterBatch.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/TextureCache.h"

namespace engine::sdl {

StartPrefetch::StartPrefetch(float scale, bool canvas, std::filesystem::path fontFolder,
                             std::optional<std::filesystem::path> rasterFolder, bool linearScaling)
    : _scale(scale),
      _linear(linearScaling),
      _ttf(TTF_Init() == 0),  // counted: the display's own start and end of SDL_ttf leave it be
      _fontFiles(std::make_shared<FontFiles>(std::move(fontFolder))) {
    if (rasterFolder) _disk.emplace(std::move(*rasterFolder));
    // A first start rasterises all it shows: the decoders' library (with its own, a few milliseconds of
    // loading) comes in while the game builds. A start with rasters kept loads it only if it must.
    if (!_disk || _disk->HoldsNothing())
        _decoderThread = std::thread([] {
            std::string error;
            ImageLibrary::Get(error);
        });
    if (canvas)
        _canvasThread = std::thread([this] {
            _canvas = SDL_CreateRGBSurfaceWithFormat(0, SdlRenderer::kCanvasWidth, SdlRenderer::kCanvasHeight,
                                                     32, SDL_PIXELFORMAT_ARGB8888);
        });
}

StartPrefetch::~StartPrefetch() {
    Wait();
    Join(_canvasThread);
    Join(_decoderThread);
    if (_canvas) SDL_FreeSurface(_canvas);
    for (Picture& picture : _pictures)
        if (picture.surface) SDL_FreeSurface(picture.surface);
    _texts.clear();
    if (_ttf) TTF_Quit();
}

void StartPrefetch::Join(std::thread& thread) {
    if (thread.joinable()) thread.join();
}

void StartPrefetch::Start(const DrawList& hint) {
    if (!_hint.commands.empty() || !_textThreads.empty() || _pictureThread.joinable()) return;
    _hint = hint;
    // Rendering the glyphs of a screen's texts the first time is the longest of this work: two threads,
    // each with fonts of its own (three measured no faster, each paying for opening its own fonts).
    constexpr std::size_t kTextThreads = 2;
    for (std::size_t part = 0; _ttf && part < kTextThreads; ++part)
        _texts.push_back(std::make_unique<TextCache>(nullptr, _fontFiles));
    for (std::size_t part = 0; part < _texts.size(); ++part)
        _textThreads.emplace_back([this, part] { PrepareTexts(part, kTextThreads); });
    std::shared_future<void> canvasRead;
    if (_canvasThread.joinable()) {
        // The backdrop goes into the canvas once that is made: the one kept, or painted once its picture
        // is made.
        std::promise<void> read;
        canvasRead = read.get_future().share();
        std::thread made = std::move(_canvasThread);
        _canvasThread = std::thread([this, made = std::move(made), read = std::move(read)]() mutable {
            made.join();
            ReadBackdrop();
            read.set_value();
        });
    }
    _pictureThread = std::thread([this, canvasRead] {
        PreparePictures();
        if (canvasRead.valid()) {
            canvasRead.wait();
            PaintBackdrop();
        }
    });
}

SDL_Surface* StartPrefetch::TakeCanvas() {
    Join(_canvasThread);
    // Shared with its taker: the backdrop may still be painted into it until Wait.
    if (_canvas) ++_canvas->refcount;
    return _canvas;
}

void StartPrefetch::Wait() {
    for (std::thread& thread : _textThreads) Join(thread);
    Join(_pictureThread);
}

void StartPrefetch::ReadBackdrop() {
    if (!_canvas || !_disk) return;
    std::map<Sprite, std::string> texts;
    bool readable = true;
    const auto content = [&](const Sprite& sprite) -> std::string_view {
        auto [at, fresh] = texts.try_emplace(sprite);
        std::string reason;
        if (fresh && ReadFile(Assets::Resolve(sprite.Path()), FileLimit::kPicture, at->second, reason) !=
                         FileReadStatus::Read)
            readable = false;
        return at->second;
    };
    const std::string key = Backdrop::StartKey(_hint, _canvas->w, _canvas->h, content);
    if (key.empty() || !readable) return;
    _startKey = key;
    if (_disk->LoadInto(key, _canvas->w, _canvas->h, SDL_PIXELFORMAT_ARGB8888, _canvas->pixels,
                        _canvas->pitch))
        _canvasHolds = key;
}

void StartPrefetch::PaintBackdrop() {
    if (!_canvas || !_canvasHolds.empty() || _startKey.empty()) return;
    // Only the raster a renderer would draw the layer from, placed where it would place it.
    const auto rasterOf = [this](const DrawImage& layer, RectF& rect) -> SDL_Surface* {
        for (const Picture& picture : _pictures) {
            if (picture.sprite != layer.sprite || (layer.preserveAspect && !(picture.aspect > 0))) continue;
            rect = SdlRenderer::PlacePicture(layer, picture.aspect);
            if (TextureCache::RasterWidth(rect.w * _scale) == picture.width) return picture.surface;
        }
        return nullptr;
    };
    if (Backdrop::PaintStart(_hint, _canvas, _linear, rasterOf)) {
        _canvasHolds = _startKey;
        _canvasKept = false;
    }
}

void StartPrefetch::PrepareTexts(std::size_t part, std::size_t parts) {
    TextCache& texts = *_texts[part];
    std::size_t index = 0;
    DrawText fitted;
    std::vector<SdlRenderer::Line> lines;
    for (const DrawCommand& command : _hint.commands) {
        const auto* text = std::get_if<DrawText>(&command);
        if (!text || index++ % parts != part) continue;
        lines.clear();
        const DrawText& laid = SdlRenderer::Layout(texts, _scale, *text, fitted, lines);
        for (const SdlRenderer::Line& line : lines)
            for (const SdlRenderer::Piece& piece : line.pieces)
                texts.Get(piece.text, piece.size, laid.bold,
                          SDL_Color{laid.color.r, laid.color.g, laid.color.b, 255});
    }
}

void StartPrefetch::PreparePictures() {
    struct Job {
        Sprite sprite;
        const std::string* svg;
        int width;
        float aspect;
    };
    std::map<Sprite, std::string> texts;  // SVG text by picture; an empty one could not be read
    std::vector<Job> jobs;
    const auto& commands = _hint.commands;
    for (std::size_t i = FirstShownCommand(_hint); i < commands.size(); ++i) {
        const auto* image = std::get_if<DrawImage>(&commands[i]);
        if (!image || image->sprite.IsEmpty() || image->rect.w <= 0 || image->rect.h <= 0 ||
            image->tint.a == 0)
            continue;
        const auto [at, fresh] = texts.try_emplace(image->sprite);
        if (fresh) {
            const auto path = Assets::Resolve(image->sprite.Path());
            std::string reason;
            if (path.extension() != ".svg" ||
                ReadFile(path, FileLimit::kPicture, at->second, reason) != FileReadStatus::Read)
                at->second.clear();
        }
        if (at->second.empty()) continue;
        const float aspect = TextureCache::SvgAspect(at->second);
        if (image->preserveAspect && !(aspect > 0)) continue;
        const float w = SdlRenderer::PlacePicture(*image, aspect).w;
        const int width = TextureCache::RasterWidth(w * _scale);
        const auto same = [&](const Job& job) { return job.sprite == image->sprite && job.width == width; };
        if (std::none_of(jobs.begin(), jobs.end(), same))
            jobs.push_back({image->sprite, &at->second, width, aspect});
    }
    // The pool bands the backdrop across its threads and writes new rasters after handing them over.
    std::vector<RasterBatch::Job> batch;
    batch.reserve(jobs.size());
    for (const Job& job : jobs) batch.emplace_back(*job.svg, job.width);
    batch = RasterBatch(std::move(batch), _disk ? &*_disk : nullptr).Finish();
    for (std::size_t i = 0; i < jobs.size(); ++i)
        if (batch[i].surface)
            _pictures.push_back(
                {jobs[i].sprite, jobs[i].width, batch[i].surface, jobs[i].aspect, *jobs[i].svg});
}

}  // namespace engine::sdl
