/*
 * Collects layers through Picture and Fill, then paints the output a row at a time. Each row
 * starts as the clear colour and takes the layers in the order they were added, so a later one
 * lies on top. PaintRow clips a layer to the row and then copies, fills or blends it. Paint only
 * reads the layers, so bands on several threads can share them, while each band has its own
 * buffers.
 */
#include "engine/sdl/LayerPaint.h"

#include <algorithm>

namespace engine::sdl {

namespace {

// A see-through picture's pixels over the row, as SDL's blit scaling as it blends does it: the picture
// premultiplied, then the row's share added, each quotient by 255 rounded down.
void BlendScaling(const Uint32* picture, Uint32* row, int count) {
    for (int i = 0; i < count; ++i) {
        const Uint32 s = picture[i], a = s >> 24, d = row[i];
        if (a == 255) {
            row[i] = s;
            continue;
        }
        // The picture's share is at most a and the row's at most 255 - a, so no channel carries
        // into the next. White at alpha 128 over 0xFF000000 gives 128 + 127 in alpha and 128 + 0
        // in each colour: 0xFF808080.
        Uint32 out = (a + (255 - a) * (d >> 24) / 255) << 24;
        for (const int shift : {0, 8, 16}) {
            const Uint32 c = ((s >> shift) & 255) * a / 255;
            out |= (c + (255 - a) * ((d >> shift) & 255) / 255) << shift;
        }
        row[i] = out;
    }
}

// The same as SDL's blit of a scaled copy blends it: two channels at once, shares by 256ths.
void BlendScaled(const Uint32* picture, Uint32* row, int count) {
    for (int i = 0; i < count; ++i) {
        const Uint32 s = picture[i], a = s >> 24, d = row[i];
        if (a == 255) {
            row[i] = s;
        } else if (a != 0) {
            // Where the row is brighter the difference wraps below zero, and the sum with the mask
            // brings it back. White at alpha 128 over 0xFF000000 gives 0xFE7F7F7F here, one less
            // per channel than BlendScaling, so the two cannot be exchanged.
            const Uint32 rb = ((d & 0xFF00FFu) + (((s & 0xFF00FFu) - (d & 0xFF00FFu)) * a >> 8)) & 0xFF00FFu;
            const Uint32 g = ((d & 0xFF00u) + (((s & 0xFF00u) - (d & 0xFF00u)) * a >> 8)) & 0xFF00u;
            row[i] = rb | g | ((a + ((d >> 24) * (a ^ 0xFFu) >> 8)) << 24);
        }
    }
}

}  // namespace

void LayerPaint::Picture(std::shared_ptr<const PictureScale> picture, const SDL_Rect& place, Alpha alpha) {
    Layer layer;
    layer.area = place;
    layer.alpha = alpha;
    layer.picture = std::move(picture);
    _layers.push_back(std::move(layer));
}

void LayerPaint::Fill(const SDL_Rect& area, SDL_Color colour) {
    Layer layer;
    layer.area = area;
    layer.opaque = colour.a == 255;
    layer.solid =
        0xFF000000u | (static_cast<Uint32>(colour.r) << 16) | (static_cast<Uint32>(colour.g) << 8) | colour.b;
    layer.blend = BlendColour(colour.r, colour.g, colour.b, colour.a);
    _layers.push_back(layer);
}

void LayerPaint::PaintRow(int y, Uint32* row, int width, std::vector<Uint64>& scratch,
                          std::vector<Uint32>& see) const {
    std::fill(row, row + width, _clear);
    for (const Layer& layer : _layers) {
        const SDL_Rect& a = layer.area;
        if (y < a.y || y >= a.y + a.h) continue;
        // An area at x = -10, 30 wide, on a row of 15 gives x0 = 0 and x1 = 15, hence picture
        // columns 10 up to, not including, 25.
        const int x0 = std::max(a.x, 0), x1 = std::min(a.x + a.w, width);
        if (x1 <= x0) continue;
        // Rows of a see-through picture that have no see-through pixel are copied as an opaque one's.
        if (layer.picture && (layer.alpha == Alpha::Opaque || layer.picture->Opaque(y - a.y))) {
            layer.picture->Row(y - a.y, x0 - a.x, x1 - a.x, row + x0, scratch);
        } else if (layer.picture) {
            see.resize(static_cast<std::size_t>(x1 - x0));
            layer.picture->Row(y - a.y, x0 - a.x, x1 - a.x, see.data(), scratch);
            (layer.alpha == Alpha::BlendedScaling ? BlendScaling : BlendScaled)(see.data(), row + x0,
                                                                                x1 - x0);
        } else if (layer.opaque)
            std::fill(row + x0, row + x1, layer.solid);
        else
            layer.blend.Row(row + x0, x1 - x0);
    }
}

void LayerPaint::Paint(Uint32* pixels, int pitch, int width, int height) const {
    InBands(height, static_cast<long>(width) * height * static_cast<long>(1 + _layers.size()),
            [&](int from, int to) {
                std::vector<Uint64> scratch;
                std::vector<Uint32> see;
                for (int y = from; y < to; ++y)
                    PaintRow(y, reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(pixels) + y * pitch),
                             width, scratch, see);
            });
}

}  // namespace engine::sdl
