#include "engine/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>

#include "engine/FiniteDraw.h"
#include "engine/Occlusion.h"
#include "engine/sdl/ImageLibrary.h"
#include "engine/sdl/SoftPixels.h"
#include "engine/sdl/StartPrefetch.h"
#include "engine/sdl/TextFitter.h"

namespace engine::sdl {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

SDL_Color ToSdl(Color c, float alpha = 1) {
    return {c.r, c.g, c.b, static_cast<Uint8>(std::clamp(std::lround(c.a * alpha), 0l, 255l))};
}

RectF Intersect(const RectF& a, const RectF& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Rotates p clockwise by `degrees` about c (y points down, so clockwise is the usual formula).
SDL_FPoint Rotate(SDL_FPoint p, SDL_FPoint c, float degrees) {
    if (degrees == 0) return p;
    const float a = degrees * kDegToRad, s = std::sin(a), k = std::cos(a);
    const float dx = p.x - c.x, dy = p.y - c.y;
    return {c.x + dx * k - dy * s, c.y + dx * s + dy * k};
}

// Point of the unit square's edge (0..1 both ways) seen from its centre at `degrees` clockwise from the top.
SDL_FPoint SquareEdge(float degrees) {
    const float a = degrees * kDegToRad, dx = std::sin(a), dy = -std::cos(a);
    const float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

// The fan of a clockwise sweep from the top over `fill` of the full turn, in unit-square coordinates.
std::vector<SDL_FPoint> RadialOutline(float fill) {
    const float end = std::clamp(fill, 0.0f, 1.0f) * 360.0f;
    std::vector<SDL_FPoint> points{{0.5f, 0.5f}, SquareEdge(0)};
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f})
        if (corner < end) points.push_back(SquareEdge(corner));
    points.push_back(SquareEdge(end));
    return points;
}

// A rounded rectangle's outline in canvas units, centre first (for a fan).
std::vector<SDL_FPoint> RoundedOutline(const RectF& r, float radius) {
    radius = std::min({radius, r.w / 2, r.h / 2});
    const int steps = std::clamp(static_cast<int>(radius / 4), 3, 12);
    std::vector<SDL_FPoint> points{{r.x + r.w / 2, r.y + r.h / 2}};
    const SDL_FPoint centres[] = {{r.x + r.w - radius, r.y + radius},
                                  {r.x + r.w - radius, r.y + r.h - radius},
                                  {r.x + radius, r.y + r.h - radius},
                                  {r.x + radius, r.y + radius}};
    // Clockwise from the top-right corner, each corner a quarter turn starting at -90 degrees.
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= steps; ++i) {
            const float a = (-90.0f + 90.0f * corner + 90.0f * i / steps) * kDegToRad;
            points.push_back(
                {centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
        }
    }
    points.push_back(points[1]);
    return points;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, std::filesystem::path fontFolder,
                         std::optional<std::filesystem::path> rasterFolder)
    : _renderer(renderer),
      _target(target),
      _textures(renderer, std::move(rasterFolder)),
      _texts(renderer, std::move(fontFolder)) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    _software = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (_software)
        _backdrop = std::make_unique<Backdrop>(_renderer, &_textures, _target,
                                               [this](const DrawImage& layer, RectF& rect) -> SDL_Texture* {
                                                   rect = PictureRect(layer);
                                                   return _textures.Get(layer.sprite, rect.w * PixelScale());
                                               });
}

SdlRenderer::~SdlRenderer() {
    for (auto& [size, texture] : _discs)
        if (texture) SDL_DestroyTexture(texture);
}

void SdlRenderer::Clear(Color color) {
    // SDL clears with streaming stores, which bypass the cache that the frame's blending then reads
    // through; a surface of our own is cleared with plain stores instead, to the same pixels.
    // What SDL still holds is drawn first: it cannot blit into a locked surface.
    SDL_Surface* pixels = Pixels();
    if (pixels && pixels->format->BytesPerPixel == 4 && SDL_RenderFlush(_renderer) == 0 &&
        SDL_LockSurface(pixels) == 0) {
        const Uint32 pixel = SDL_MapRGBA(pixels->format, color.r, color.g, color.b, 255);
        for (int y = 0; y < pixels->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch);
            std::fill(row, row + pixels->w, pixel);
        }
        SDL_UnlockSurface(pixels);
        return;
    }
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, 255);
    SDL_RenderClear(_renderer);
}

bool SdlRenderer::Letterboxed() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    const float scale = PixelScale();
    return std::abs(kCanvasWidth * scale - static_cast<float>(width)) >= 0.5f ||
           std::abs(kCanvasHeight * scale - static_cast<float>(height)) >= 0.5f;
}

float SdlRenderer::PixelScale() const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(_renderer, &sx, &sy);
    return std::max(0.01f, std::min(sx, sy));
}

void SdlRenderer::Render(const DrawList& list) {
    // A coordinate that is not finite would reach SDL's integer arithmetic: such commands are dropped.
    if (!AllFinite(list)) {
        DrawList finite = list;
        const std::size_t dropped = DropNonFinite(finite);
        if (!_toldNonFinite)
            std::cerr << "lootline: dropped " << dropped
                      << " draw command(s) with a coordinate that is not a finite number" << std::endl;
        _toldNonFinite = true;
        return Render(finite);
    }
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    _drew = _redraw.NeedsDraw(list, width, height);
    if (!_drew) return;
    Prepare(list);
    DrawFrame(list);
    // A composition read ahead into the target is the first frame's only.
    if (_backdrop) _backdrop->TargetHolds({});
    if (!_target) SDL_RenderPresent(_renderer);
    _textures.EndFrame();
    _texts.EndFrame();
}

void SdlRenderer::SetOwnPixels(bool own) {
    _ownPixels = own;
    if (_backdrop) _backdrop->SetOwnPixels(own);
}

void SdlRenderer::KeepStartBackdrop() {
    if (_backdrop) _backdrop->KeepStart([this](const DrawImage& layer) { Draw(layer); });
}

void SdlRenderer::DrawFrame(const DrawList& list) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clips.clear();
    _clipEmpty = false;
    // What an opaque full-screen fill covers is never drawn; from that fill on, the layers are plain.
    const std::size_t hidden = _skipCovered ? FirstShownCommand(list, kCanvasWidth, kCanvasHeight) : 0;
    // The letterbox bars take the clear colour too: a plain clear is many times faster than a fill. The fill
    // that covers the canvas is such a clear itself where it leaves no bar of another colour; a kept
    // backdrop read straight into the output replaces every pixel, so nothing is cleared under it.
    Color clear = list.clear;
    std::size_t first = hidden;
    if (hidden > 0) {
        const Color cover = std::get<DrawImage>(list.commands[hidden]).tint;
        const bool sameColour = cover.r == clear.r && cover.g == clear.g && cover.b == clear.b;
        if (sameColour || !Letterboxed()) {
            clear = cover;
            first = hidden + 1;
        }
    }
    if (hidden > 0 || !_backdrop || !_backdrop->FillsTarget(list)) Clear(clear);
    const std::size_t composed = hidden > 0 ? first
                                 : _backdrop
                                     ? _backdrop->Draw(list, [this](const DrawImage& layer) { Draw(layer); })
                                     : 0;
    for (std::size_t i = composed; i < list.commands.size(); ++i) {
        const DrawCommand& command = list.commands[i];
        if (const auto* image = std::get_if<DrawImage>(&command)) {
            if (!_clipEmpty) Draw(*image);
        } else if (const auto* text = std::get_if<DrawText>(&command)) {
            if (!_clipEmpty) Draw(*text);
        } else if (const auto* clip = std::get_if<engine::PushClip>(&command)) {
            PushClip(clip->rect);
        } else {
            PopClip();
        }
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void SdlRenderer::PushClip(const RectF& rect) {
    _clips.push_back(_clips.empty() ? Intersect(rect, {0, 0, kCanvasWidth, kCanvasHeight})
                                    : Intersect(rect, _clips.back()));
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
    ApplyClip();
}

void SdlRenderer::ApplyClip() {
    if (_clips.empty()) {
        _clipEmpty = false;
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const RectF& c = _clips.back();
    // SDL takes an empty clip rect as no clipping at all, so an empty clip is kept here instead.
    _clipEmpty = c.w < 0.5f || c.h < 0.5f;
    if (_clipEmpty) return;
    const int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
    const SDL_Rect rect{x0, y0, static_cast<int>(std::ceil(c.x + c.w)) - x0,
                        static_cast<int>(std::ceil(c.y + c.h)) - y0};
    _clipRect = rect;
    SDL_RenderSetClipRect(_renderer, &rect);
}

bool SdlRenderer::FillTarget(const RectF& rect, SDL_Color color) {
    // Not while a composition is drawn into a texture of its own.
    SDL_Surface* target = SDL_GetRenderTarget(_renderer) ? nullptr : Pixels();
    if (!target || target->format->BytesPerPixel != 4 || Letterboxed()) return false;
    const Uint32 format = target->format->format;
    if (color.a != 255 && format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888)
        return false;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(_renderer, &sx, &sy);
    // A clip lands on whole output pixels only at the canvas's own size.
    if (!_clips.empty() && (sx != 1 || sy != 1)) return false;
    // The output pixels SDL's software renderer fills for the rect: each coordinate scaled and cut.
    const SDL_Rect wanted{static_cast<int>(rect.x * sx), static_cast<int>(rect.y * sy),
                          std::max(static_cast<int>(rect.w * sx), 1),
                          std::max(static_cast<int>(rect.h * sy), 1)};
    SDL_Rect bounds{0, 0, target->w, target->h};
    if (!_clips.empty() && !SDL_IntersectRect(&_clipRect, &bounds, &bounds)) return true;
    SDL_Rect area;
    if (!SDL_IntersectRect(&wanted, &bounds, &area)) return true;
    // What SDL still holds is drawn first: it cannot blit into a locked surface.
    if (SDL_RenderFlush(_renderer) != 0 || SDL_LockSurface(target) != 0) return false;
    const Uint32 pixel = SDL_MapRGBA(target->format, color.r, color.g, color.b, color.a);
    const BlendColour blend(color.r, color.g, color.b, color.a, format == SDL_PIXELFORMAT_ARGB8888);
    const auto rowAt = [target, &area](int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch) + area.x;
    };
    // A veil over the whole screen is worth several threads.
    InBands(area.h, color.a == 255 ? 0 : static_cast<long>(area.w) * area.h, [&](int from, int to) {
        for (int y = area.y + from; y < area.y + to; ++y) {
            Uint32* row = rowAt(y);
            if (color.a == 255)
                std::fill(row, row + area.w, pixel);
            else
                blend.Row(row, area.w);
        }
    });
    SDL_UnlockSurface(target);
    return true;
}

SDL_Surface* SdlRenderer::Pixels() const {
    if (_target) return _target;
    if (!_software || !_ownPixels) return nullptr;
    // A window's software renderer draws into the window's own surface.
    SDL_Window* window = SDL_RenderGetWindow(_renderer);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    return surface && surface->w == width && surface->h == height ? surface : nullptr;
}

void SdlRenderer::Fan(const std::vector<SDL_FPoint>& points, const std::vector<SDL_FPoint>& uv,
                      SDL_Color color, SDL_Texture* texture) {
    if (points.size() < 3) return;
    std::vector<SDL_Vertex> vertices(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        vertices[i] = {points[i], color, uv.empty() ? SDL_FPoint{0, 0} : uv[i]};
    std::vector<int> indices;
    indices.reserve((points.size() - 2) * 3);
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlRenderer::Draw(const DrawImage& image) {
    if (image.rect.w <= 0 || image.rect.h <= 0 || image.tint.a == 0) return;
    if (image.fill != FillMethod::None && image.fillAmount <= 0) return;
    if (image.sprite.IsEmpty()) return DrawSolid(image, image.rect);
    const RectF rect = PictureRect(image);
    SDL_Texture* texture = _textures.Get(image.sprite, rect.w * PixelScale());
    if (!texture) return;  // unreadable picture: logged once, drawn as nothing
    DrawPicture(image, texture, rect);
}

RectF SdlRenderer::PictureRect(const DrawImage& image) {
    return PlacePicture(image, image.preserveAspect ? _textures.Aspect(image.sprite) : 1);
}

RectF SdlRenderer::PlacePicture(const DrawImage& image, float aspect) {
    RectF rect = image.rect;
    if (image.preserveAspect) {
        const float w = std::min(rect.w, rect.h * aspect), h = w / aspect;
        rect = {rect.x + (rect.w - w) / 2, rect.y + (rect.h - h) / 2, w, h};
    }
    return rect;
}

void SdlRenderer::Prepare(const DrawList& list) {
    std::vector<std::pair<Sprite, float>> pictures;
    const float scale = PixelScale();
    std::size_t from = _skipCovered ? FirstShownCommand(list, kCanvasWidth, kCanvasHeight) : 0;
    // Layers copied from a composition need no pictures of their own.
    if (from == 0 && _backdrop) from = _backdrop->Ready(list);
    for (std::size_t i = from; i < list.commands.size(); ++i)
        if (const auto* image = std::get_if<DrawImage>(&list.commands[i]))
            if (!image->sprite.IsEmpty() && image->rect.w > 0 && image->rect.h > 0 && image->tint.a > 0)
                pictures.emplace_back(image->sprite, PictureRect(*image).w * scale);
    _textures.Prepare(pictures);
}

void SdlRenderer::DrawSolid(const DrawImage& image, const RectF& rect) {
    const SDL_Color color = ToSdl(image.tint);
    const SDL_FPoint centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
    std::vector<SDL_FPoint> points;
    if (image.fill == FillMethod::Radial360 && image.fillAmount < 1) {
        for (const SDL_FPoint& u : RadialOutline(image.fillAmount))
            points.push_back({rect.x + u.x * rect.w, rect.y + u.y * rect.h});
    } else {
        RectF shown = rect;
        if (image.fill == FillMethod::Horizontal) shown.w *= std::min(1.0f, image.fillAmount);
        if (image.rotationDegrees == 0) {
            if (image.cornerRadius <= 0)
                FillRect(shown, color);
            else
                FillRounded(shown, image.cornerRadius, color);
            return;
        }
        if (image.cornerRadius > 0) {
            points = RoundedOutline(shown, image.cornerRadius);
        } else {
            points = {{shown.x + shown.w / 2, shown.y + shown.h / 2},
                      {shown.x, shown.y},
                      {shown.x + shown.w, shown.y},
                      {shown.x + shown.w, shown.y + shown.h},
                      {shown.x, shown.y + shown.h},
                      {shown.x, shown.y}};
        }
    }
    for (auto& p : points) p = Rotate(p, centre, image.rotationDegrees);
    Fan(points, {}, color, nullptr);
}

void SdlRenderer::FillRect(const RectF& rect, SDL_Color color) {
    // Opaque fills skip blending, which the software renderer does pixel by pixel, unless they are narrow:
    // its plain fill spends as long on each row as blending 60 to 80 pixels (streaming stores, which
    // bypass the cache), and blending an opaque colour gives the very same pixels.
    // A surface of our own takes fills with plain stores and translucent ones with our own blending,
    // whatever their width.
    if (_ownPixels && FillTarget(rect, color)) return;
    const bool plain = color.a == 255 && rect.w * PixelScale() >= kPlainFillMinWidth;
    SDL_SetRenderDrawBlendMode(_renderer, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(_renderer, &r);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::FillRounded(const RectF& rect, float radius, SDL_Color color) {
    radius = std::min({radius, rect.w / 2, rect.h / 2});
    SDL_Texture* disc = Disc(radius);
    if (!disc || radius < 1) return FillRect(rect, color);
    // Edges on whole output pixels, each shared by the pieces either side of it: three bands that
    // neither overlap nor leave a seam at any scale (so translucent colours blend once), and four disc
    // quarters copied at their own size.
    const float scale = PixelScale();
    int size = 0;
    SDL_QueryTexture(disc, nullptr, nullptr, &size, nullptr);
    const int half = size / 2;
    const auto pixel = [scale](float v) { return static_cast<int>(std::floor(v * scale)); };
    const int x0 = pixel(rect.x), x3 = pixel(rect.x + rect.w), y0 = pixel(rect.y),
              y3 = pixel(rect.y + rect.h);
    const int r = std::min({half, (x3 - x0) / 2, (y3 - y0) / 2});
    if (r < 1) return FillRect(rect, color);
    const int x1 = x0 + r, x2 = x3 - r, y1 = y0 + r, y2 = y3 - r;
    FillRect(PixelRect(x1, y0, x2 - x1, y3 - y0), color);
    FillRect(PixelRect(x0, y1, r, y2 - y1), color);
    FillRect(PixelRect(x2, y1, r, y2 - y1), color);
    SDL_SetTextureColorMod(disc, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(disc, color.a);
    const SDL_Rect quarters[] = {
        {0, 0, half, half}, {half, 0, half, half}, {0, half, half, half}, {half, half, half, half}};
    const RectF places[] = {PixelRect(x0, y0, r, r), PixelRect(x2, y0, r, r), PixelRect(x0, y2, r, r),
                            PixelRect(x2, y2, r, r)};
    for (int i = 0; i < 4; ++i) {
        const SDL_FRect place{places[i].x, places[i].y, places[i].w, places[i].h};
        SDL_RenderCopyF(_renderer, disc, &quarters[i], &place);
    }
}

RectF SdlRenderer::PixelRect(int x, int y, int w, int h) const {
    // A quarter pixel inside, so that the renderer's own rounding lands on these very pixels.
    const float scale = PixelScale();
    const auto edge = [scale](int v) { return (static_cast<float>(v) + (v < 0 ? -0.25f : 0.25f)) / scale; };
    return {edge(x), edge(y), (static_cast<float>(w) + 0.25f) / scale,
            (static_cast<float>(h) + 0.25f) / scale};
}

SDL_Texture* SdlRenderer::Disc(float radius) {
    // A white, smooth-edged disc per radius in output pixels, cut into the four corners.
    const int half = std::max(1, static_cast<int>(std::ceil(radius * PixelScale())));
    auto it = _discs.find(half);
    if (it != _discs.end()) return it->second;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, half * 2, half * 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = nullptr;
    if (surface) {
        for (int y = 0; y < half * 2; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < half * 2; ++x) {
                const float dx = x + 0.5f - half, dy = y + 0.5f - half;
                const float coverage = std::clamp(half - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
                row[x] = (static_cast<Uint32>(coverage * 255.0f + 0.5f) << 24) | 0x00FFFFFFu;
            }
        }
        texture = SDL_CreateTextureFromSurface(_renderer, surface);
        SDL_FreeSurface(surface);
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    _discs.emplace(half, texture);
    return texture;
}

void SdlRenderer::DrawPicture(const DrawImage& image, SDL_Texture* texture, const RectF& rect) {
    const SDL_Color color = ToSdl(image.tint);
    const SDL_FPoint centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
    const bool plain =
        image.rotationDegrees == 0 && (image.fill == FillMethod::None || image.fillAmount >= 1);
    if (plain && _software) {
        // The software renderer scales a copy through a scratch surface every time: a texture of the
        // very size drawn, placed on whole pixels as it would place the scaled one, is copied as it is.
        const float scale = PixelScale();
        const float x = std::trunc(rect.x * scale), y = std::trunc(rect.y * scale);
        const int w = static_cast<int>(rect.w * scale), h = static_cast<int>(rect.h * scale);
        if (w > 0 && h > 0)
            if (SDL_Texture* fitted = _textures.Fitted(image.sprite, texture, w, h)) texture = fitted;
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        if (tw == w && th == h) {
            // A quarter pixel inside, so that the renderer's own rounding lands on the same pixel.
            const auto inward = [](float v) { return v + (v < 0 ? -0.25f : 0.25f); };
            const SDL_FRect exact{inward(x) / scale, inward(y) / scale, (w + 0.25f) / scale,
                                  (h + 0.25f) / scale};
            SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(texture, color.a);
            SDL_SetTextureBlendMode(texture, _textures.IsOpaque(texture) && color.a == 255
                                                 ? SDL_BLENDMODE_NONE
                                                 : SDL_BLENDMODE_BLEND);
            SDL_RenderCopyF(_renderer, texture, nullptr, &exact);
            return;
        }
    }
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    // An opaque picture copied straight (not turned, which leaves see-through corners) needs no blending.
    const bool opaque = _textures.IsOpaque(texture) && color.a == 255 && image.rotationDegrees == 0;
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (image.fill == FillMethod::Radial360 && image.fillAmount < 1) {
        const auto uv = RadialOutline(image.fillAmount);
        std::vector<SDL_FPoint> points;
        for (const SDL_FPoint& u : uv)
            points.push_back(
                Rotate({rect.x + u.x * rect.w, rect.y + u.y * rect.h}, centre, image.rotationDegrees));
        // Geometry takes the colour per vertex and ignores the texture's colour modulation.
        Fan(points, uv, color, texture);
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_Rect source{0, 0, tw, th};
    SDL_FRect dest{rect.x, rect.y, rect.w, rect.h};
    if (image.fill == FillMethod::Horizontal && image.fillAmount < 1) {
        source.w = static_cast<int>(std::lround(tw * image.fillAmount));
        dest.w = rect.w * image.fillAmount;
        if (source.w <= 0) return;
    }
    if (image.rotationDegrees == 0) {
        // The software renderer's rotating copy is far slower even at no angle.
        SDL_RenderCopyF(_renderer, texture, &source, &dest);
        return;
    }
    // Rotation about the whole picture's centre, also when only a part of it is shown.
    const SDL_FPoint pivot{rect.w / 2, rect.h / 2};
    SDL_RenderCopyExF(_renderer, texture, &source, &dest, image.rotationDegrees, &pivot, SDL_FLIP_NONE);
}

const DrawText& SdlRenderer::Layout(TextCache& texts, float scale, const DrawText& source, DrawText& fitted,
                                    std::vector<Line>& lines) {
    const auto pixelSize = [&](float size) {
        return std::max(4, static_cast<int>(std::lround(size * scale)));
    };
    const auto width = [&](const std::string& s, int px) { return texts.Width(s, px, source.bold) / scale; };
    // Shrunk or cut to its box by the very measures it is drawn with, in play and headless alike.
    const bool fitting = source.fit != TextFit::None && !source.wrap && !source.caret;  // a field scrolls
    if (fitting)
        fitted = TextFitter::Fit(
            source, [&](const std::string& s, float size) { return width(s, pixelSize(size)); },
            [&](float size) { return texts.MetricsOf(pixelSize(size), source.bold).lineSkip / scale; });
    const DrawText& text = fitting ? fitted : source;
    const auto finishLine = [&](Line& line, float fallbackSize) {
        for (const Piece& piece : line.pieces) {
            const auto metrics = texts.MetricsOf(piece.size, text.bold);
            line.ascent = std::max(line.ascent, metrics.ascent / scale);
            line.height = std::max(line.height, metrics.lineSkip / scale);
        }
        if (line.pieces.empty()) {
            const auto metrics = texts.MetricsOf(pixelSize(fallbackSize), text.bold);
            line.ascent = metrics.ascent / scale;
            line.height = metrics.lineSkip / scale;
        }
        lines.push_back(std::move(line));
    };
    for (const TextLine& source : text.lines) {
        const float fallbackSize = source.runs.empty() ? 40.0f : source.runs.front().size;
        Line line;
        for (const TextRun& run : source.runs) {
            const int px = pixelSize(run.size);
            if (!text.wrap) {
                if (!run.text.empty()) line.pieces.push_back({run.text, px, width(run.text, px)});
                continue;
            }
            // Greedy word wrap; a word wider than the box stands alone on its line.
            std::size_t start = 0;
            while (start <= run.text.size()) {
                std::size_t end = run.text.find(' ', start);
                if (end == std::string::npos) end = run.text.size();
                std::string word = run.text.substr(start, end - start);
                const bool spaceAfter = end < run.text.size();
                start = end + 1;
                if (word.empty() && !spaceAfter) break;
                const bool continues = !line.pieces.empty() && line.pieces.back().size == px;
                std::string joined = continues ? line.pieces.back().text + word : word;
                const float joinedWidth = width(joined, px);
                const float lineWidth = line.w - (continues ? line.pieces.back().w : 0) + joinedWidth;
                if (lineWidth > text.rect.w + 0.5f && !line.pieces.empty() && !word.empty()) {
                    // The trailing blank of the broken line takes no room.
                    Piece& last = line.pieces.back();
                    while (!last.text.empty() && last.text.back() == ' ') last.text.pop_back();
                    const float trimmed = width(last.text, last.size);
                    line.w -= last.w - trimmed;  // centred and right-aligned lines sit by their ink
                    last.w = trimmed;
                    finishLine(line, fallbackSize);
                    line = Line{};
                    joined = word;
                }
                if (spaceAfter) joined += ' ';
                if (!line.pieces.empty() && line.pieces.back().size == px) {
                    line.w -= line.pieces.back().w;
                    line.pieces.back() = {joined, px, width(joined, px)};
                } else {
                    line.pieces.push_back({joined, px, width(joined, px)});
                }
                line.w += line.pieces.back().w;
            }
        }
        if (!text.wrap) {
            line.w = 0;
            for (const Piece& piece : line.pieces) line.w += piece.w;
        }
        finishLine(line, fallbackSize);
    }
    if (lines.empty()) {
        Line line;
        finishLine(line, 40);
    }
    return text;
}

SdlRenderer::TextExtent SdlRenderer::Measure(const DrawText& source) {
    DrawText fitted;
    std::vector<Line> lines;
    const DrawText& text = Layout(_texts, PixelScale(), source, fitted, lines);
    TextExtent extent;
    for (const Line& line : lines) {
        extent.w = std::max(extent.w, line.w);
        extent.h += line.height;
    }
    bool any = false;
    for (const TextLine& line : text.lines)
        for (const TextRun& run : line.runs)
            if (run.text.find_first_not_of(' ') != std::string::npos) {
                extent.smallestSize = any ? std::min(extent.smallestSize, run.size) : run.size;
                any = true;
            }
    return extent;
}

void SdlRenderer::Draw(const DrawText& source) {
    const float scale = PixelScale();
    DrawText fitted;
    std::vector<Line> lines;
    const DrawText& text = Layout(_texts, PixelScale(), source, fitted, lines);

    float total = 0;
    for (const Line& line : lines) total += line.height;
    float y = text.rect.y;
    if (text.vAlign == VAlign::Middle) y += (text.rect.h - total) / 2;
    if (text.vAlign == VAlign::Bottom) y += text.rect.h - total;
    const SDL_Color color = ToSdl(text.color);
    const SDL_FPoint centre{text.rect.x + text.rect.w / 2, text.rect.y + text.rect.h / 2};
    float caretX = 0, caretY = 0, caretH = 0;
    const float caretW = std::max(3.0f, 1 / scale);
    // A field's text longer than its box scrolls so the end with the caret stays in view.
    const bool scrolled = text.caret && lines.size() == 1 && lines[0].w + 2 + caretW > text.rect.w;
    if (scrolled) PushClip(text.rect);
    for (const Line& line : lines) {
        float x = text.rect.x;
        if (text.hAlign == HAlign::Center) x += (text.rect.w - line.w) / 2;
        if (text.hAlign == HAlign::Right) x += text.rect.w - line.w;
        if (scrolled) x = text.rect.x + text.rect.w - line.w - 2 - caretW;
        for (const Piece& piece : line.pieces) {
            const auto texture = _texts.Get(piece.text, piece.size, text.bold, color);
            if (texture.texture) {
                const float ascent = _texts.MetricsOf(piece.size, text.bold).ascent / scale;
                const SDL_FRect dest{x, y + line.ascent - ascent, texture.w / scale, texture.h / scale};
                SDL_SetTextureAlphaMod(texture.texture, color.a);
                if (text.rotationDegrees == 0) {
                    SDL_RenderCopyF(_renderer, texture.texture, nullptr, &dest);
                } else {
                    const SDL_FPoint pivot{centre.x - dest.x, centre.y - dest.y};
                    SDL_RenderCopyExF(_renderer, texture.texture, nullptr, &dest, text.rotationDegrees,
                                      &pivot, SDL_FLIP_NONE);
                }
            }
            x += piece.w;
        }
        caretX = x;
        caretY = y;
        caretH = line.height;
        y += line.height;
    }
    if (text.caret) {
        // After the last character, but never past the box (right-aligned text ends at its edge).
        const float x = std::min(caretX + 2, text.rect.x + text.rect.w - caretW);
        FillRect({x, caretY + caretH * 0.1f, caretW, caretH * 0.8f}, color);
    }
    if (scrolled) PopClip();
}

SDL_Surface* SdlRenderer::CaptureCanvas(std::string& error) {
    if (_target) return SDL_ConvertSurfaceFormat(_target, SDL_PIXELFORMAT_RGB24, 0);
    // A window: read what is shown and cut the letterboxed canvas out of it at canvas size.
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(_renderer, &ow, &oh);
    SDL_Surface* shown = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shown) {
        error = SDL_GetError();
        return nullptr;
    }
    DrawFrame(_redraw.Shown());
    SDL_Rect viewport{0, 0, ow, oh};
    const float scale =
        std::min(static_cast<float>(ow) / kCanvasWidth, static_cast<float>(oh) / kCanvasHeight);
    viewport.w = static_cast<int>(kCanvasWidth * scale);
    viewport.h = static_cast<int>(kCanvasHeight * scale);
    viewport.x = (ow - viewport.w) / 2;
    viewport.y = (oh - viewport.h) / 2;
    SDL_Rect all{0, 0, ow, oh};
    // SDL_RenderReadPixels takes rects in output pixels only with the logical scaling off.
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(_renderer, &lw, &lh);
    SDL_RenderSetLogicalSize(_renderer, 0, 0);
    SDL_RenderSetScale(_renderer, 1, 1);
    const int rc =
        SDL_RenderReadPixels(_renderer, &all, SDL_PIXELFORMAT_ARGB8888, shown->pixels, shown->pitch);
    SDL_RenderSetLogicalSize(_renderer, lw, lh);
    if (rc != 0) {
        error = SDL_GetError();
        SDL_FreeSurface(shown);
        return nullptr;
    }
    SDL_Surface* canvas =
        SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 24, SDL_PIXELFORMAT_RGB24);
    if (canvas) SDL_BlitScaled(shown, &viewport, canvas, nullptr);
    SDL_FreeSurface(shown);
    if (!canvas) error = SDL_GetError();
    return canvas;
}

bool SdlRenderer::SaveScreenshot(const std::string& path, std::string& error) {
    SDL_Surface* canvas = CaptureCanvas(error);
    if (!canvas) {
        if (error.empty()) error = SDL_GetError();
        return false;
    }
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::string missing;
    const ImageLibrary* image = ImageLibrary::Get(missing);
    const int rc = image ? image->SavePNG(canvas, path.c_str()) : -1;
    SDL_FreeSurface(canvas);
    if (rc != 0) {
        error = "cannot write " + path + ": " + (image ? std::string(SDL_GetError()) : missing);
        return false;
    }
    return true;
}

void SdlRenderer::Adopt(StartPrefetch& prefetch) {
    prefetch.Wait();
    if (std::abs(prefetch.Scale() - PixelScale()) > 1e-4f) return;
    for (const auto& texts : prefetch.Texts()) _texts.Adopt(*texts);
    // A backdrop painted ahead is this renderer's own only where its pictures scale as assumed.
    const char* quality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    const bool linear =
        quality && (std::string_view(quality) == "linear" || std::string_view(quality) == "1" ||
                    std::string_view(quality) == "best" || std::string_view(quality) == "2");
    if (_backdrop && !prefetch.CanvasHolds().empty() &&
        (prefetch.CanvasKept() || linear == prefetch.LinearScaling()))
        _backdrop->TargetHolds(prefetch.CanvasHolds(), prefetch.CanvasKept());
    for (const StartPrefetch::Picture& picture : prefetch.TakePictures())
        _textures.Adopt(picture.sprite, picture.svg, picture.width, picture.surface);
}

}  // namespace engine::sdl
