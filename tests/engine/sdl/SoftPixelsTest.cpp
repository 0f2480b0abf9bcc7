#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/sdl/LayerPaint.h"
#include "engine/sdl/SoftPixels.h"

using namespace engine::sdl;

namespace {

Uint32& At(SDL_Surface* surface, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x];
}

// A picture of noise in `format`, with see-through pixels among them when `seeThrough`: on some rows (and
// the last), so that rows of it scale to both opaque rows and see-through ones.
SDL_Surface* Noise(int width, int height, Uint32 format, bool seeThrough) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool rowSeeThrough = seeThrough && (y % 5 == 2 || y == height - 1);
            const Uint32 alpha = rowSeeThrough && random() % 3 == 0 ? random() & 255u : 255u;
            At(surface, x, y) = (random() & 0x00FFFFFFu) | (alpha << 24);
        }
    return surface;
}

int Differing(SDL_Surface* a, SDL_Surface* b) {
    int differ = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) differ += At(a, x, y) != At(b, x, y);
    return differ;
}

}  // namespace

// Every alpha over every channel value, against SDL's own blended fill.
TEST(SoftPixels, BlendingAColourGivesSdlsBlendedFillForEveryAlphaAndChannelValue) {
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        const bool withAlpha = format == SDL_PIXELFORMAT_ARGB8888;
        SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, format);
        SDL_Surface* mine = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, format);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(theirs);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        for (const SDL_Color colour : {SDL_Color{255, 255, 255, 0}, SDL_Color{0, 0, 0, 0},
                                       SDL_Color{14, 19, 32, 0}, SDL_Color{200, 77, 129, 0}}) {
            // Row y holds every value in each channel (and in alpha), blended with alpha y.
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x) {
                    const auto v = static_cast<Uint32>(x), w = static_cast<Uint32>(255 - x);
                    At(theirs, x, y) = At(mine, x, y) =
                        ((withAlpha ? v : 0u) << 24) | (w << 16) | (v << 8) | ((v * 7) & 255u);
                }
            for (int alpha = 0; alpha < 256; ++alpha) {
                SDL_SetRenderDrawColor(sdl, colour.r, colour.g, colour.b, static_cast<Uint8>(alpha));
                const SDL_Rect row{0, alpha, 256, 1};
                SDL_RenderFillRect(sdl, &row);
                // In two spans, so that both the four-at-a-time pixels and those left over are met.
                const BlendColour blend(colour.r, colour.g, colour.b, static_cast<Uint8>(alpha), withAlpha);
                blend.Row(&At(mine, 0, alpha), 253);
                blend.Row(&At(mine, 253, alpha), 3);
            }
            SDL_RenderFlush(sdl);
            EXPECT_EQ(Differing(mine, theirs), 0)
                << int(colour.r) << " " << int(colour.g) << " " << int(colour.b);
        }
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(mine);
        SDL_FreeSurface(theirs);
    }
}

// Noise scaled up, down, unevenly and not at all, then put over a colour as SDL's renderer copies it, with
// either scale quality, from pictures of the output's format and of another, opaque and see-through.
TEST(SoftPixels, ScaledPicturesOverAColourGiveSdlsScaledCopy) {
    struct Size {
        int w, h, toW, toH;
    };
    for (const char* quality : {"nearest", "linear"}) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, quality);
        const bool linear = quality[0] == 'l';
        for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) {
            for (const bool seeThrough : {false, true}) {
                for (const Size s :
                     {Size{559, 994, 1080, 1920}, Size{559, 994, 540, 960}, Size{100, 60, 333, 177},
                      Size{64, 64, 64, 64}, Size{1, 1, 40, 30}, Size{2, 3, 5, 1}}) {
                    // Blends after scaling (or without it) SDL does in vector code between pictures of
                    // one format; those are not ours to match and stay SDL's.
                    const bool scaling = !linear && (s.w != s.toW || s.h != s.toH);
                    if (seeThrough && !scaling && format == SDL_PIXELFORMAT_ARGB8888) continue;
                    SCOPED_TRACE(std::string(quality) + " " + SDL_GetPixelFormatName(format) +
                                 (seeThrough ? " see-through " : " ") + std::to_string(s.w) + " to " +
                                 std::to_string(s.toW));
                    SDL_Surface* picture = Noise(s.w, s.h, format, seeThrough);
                    SDL_Surface* theirs =
                        SDL_CreateRGBSurfaceWithFormat(0, s.toW, s.toH, 32, SDL_PIXELFORMAT_ARGB8888);
                    SDL_Surface* mine =
                        SDL_CreateRGBSurfaceWithFormat(0, s.toW, s.toH, 32, SDL_PIXELFORMAT_ARGB8888);
                    SDL_FillRect(theirs, nullptr, 0xFF0A141Eu);
                    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(theirs);
                    SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, picture);
                    SDL_SetTextureBlendMode(texture, seeThrough ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                    SDL_RenderCopy(sdl, texture, nullptr, nullptr);
                    SDL_RenderFlush(sdl);

                    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
                    LayerPaint paint(0xFF0A141Eu);
                    paint.Picture(
                        std::make_shared<PictureScale>(static_cast<const Uint32*>(pixels->pixels),
                                                       pixels->pitch, s.w, s.h, s.toW, s.toH, linear),
                        {0, 0, s.toW, s.toH},
                        !seeThrough ? LayerPaint::Alpha::Opaque
                        : scaling   ? LayerPaint::Alpha::BlendedScaling
                                    : LayerPaint::Alpha::BlendedScaled);
                    paint.Paint(static_cast<Uint32*>(mine->pixels), mine->pitch, s.toW, s.toH);
                    EXPECT_EQ(Differing(mine, theirs), 0);
                    SDL_DestroyTexture(texture);
                    SDL_DestroyRenderer(sdl);
                    for (SDL_Surface* surface : {picture, theirs, mine, pixels}) SDL_FreeSurface(surface);
                }
            }
        }
    }
    SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
}
