#pragma once
// SoftPixels: the SDL software renderer's own pixel arithmetic on ARGB8888 pixels, done by the game where
// it can do it faster (two channels to a word, rows in bands on several threads), to the very same
// pixels: a translucent colour blended over pixels as SDL's blended fill does, and a picture scaled as
// SDL's scaled copy does (nearest or linear).
#include <SDL2/SDL.h>

#include <functional>
#include <vector>

namespace engine::sdl {

// A colour over pixels with SDL's blended fill: each channel cut to (255 - alpha) / 255 of itself, plus
// the colour premultiplied by alpha the same way (each quotient rounded down), alpha plus alpha itself.
class BlendColour {
public:
    // `withAlpha` false: pixels without an alpha channel (XRGB8888), whose top byte stays 0.
    BlendColour(Uint8 r, Uint8 g, Uint8 b, Uint8 a, bool withAlpha = true);
    void Row(Uint32* pixels, int count) const;
    Uint32 Over(Uint32 pixel) const {
        const Uint32 rb = Cut(pixel & 0x00FF00FFu) + _addRB;
        const Uint32 ag = Cut((pixel >> 8) & 0x00FF00FFu) + _addAG;
        return (rb | (ag << 8)) & _keep;
    }

private:
    // Both 8-bit lanes (at bits 0 and 16) times the inverse alpha, divided by 255 and rounded down:
    // (x + 1 + x / 256) / 256 is x / 255 for every product of two bytes.
    Uint32 Cut(Uint32 lanes) const {
        const Uint32 x = lanes * _inverse;
        return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    }
    Uint32 _inverse;
    Uint32 _addRB, _addAG;  // red and blue; alpha and green
    Uint32 _keep;
};

// A picture of `width` x `height` ARGB8888 pixels scaled to `toWidth` x `toHeight` as SDL scales a copy
// between surfaces of one format: nearest, or linear in 7-bit fixed point (vertical first, cut once at the
// end).
class PictureScale {
public:
    PictureScale(const Uint32* pixels, int pitch, int width, int height, int toWidth, int toHeight,
                 bool linear);
    // Whether row y of the scaled picture has no see-through pixel.
    bool Opaque(int y) const;
    // Pixels [x0, x1) of row y of the scaled picture; `scratch` holds a source row between calls.
    void Row(int y, int x0, int x1, Uint32* out, std::vector<Uint64>& scratch) const;

private:
    struct Step {
        int index = 0;  // the first source pixel; the second is the next one
        int frac = 0;   // the second's share, of 128
    };
    static std::vector<Step> Steps(int from, int to, bool linear);

    const Uint32* _pixels;
    int _pitch;
    int _width;
    bool _linear;
    std::vector<Step> _columns, _rows;
    std::vector<bool> _opaqueRows;  // of the source
};

// Runs `paint` on bands of rows [0, rows) on several threads when the work is big enough to pay for
// them (`pixels` in all), else on this one. Each band is one call with its first and end row.
void InBands(int rows, long pixels, const std::function<void(int, int)>& paint);

}  // namespace engine::sdl
