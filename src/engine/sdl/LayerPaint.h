#pragma once
// LayerPaint: layers that SDL's software renderer would draw one after another over a whole ARGB8888
// output (a clear, opaque pictures copied scaled, solid and translucent fills), painted row by row in
// one pass over the output instead, in bands on several threads, to the very pixels SDL draws.
#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "engine/sdl/SoftPixels.h"

namespace engine::sdl {

class LayerPaint {
public:
    // Every pixel `pixel` (as SDL maps the clear colour), before any layer.
    explicit LayerPaint(Uint32 clear) : _clear(clear) {}
    // How SDL puts a picture's pixels over what lies under it: copied (no pixel is see-through), or
    // blended by their own alpha, in one of the two ways its blits have for a scaled copy (while scaling,
    // as nearest scaling does; after scaling through a scratch surface, as linear scaling of a picture
    // of another format does).
    enum class Alpha { Opaque, BlendedScaling, BlendedScaled };
    // A picture scaled to `place` (output pixels; may reach outside).
    void Picture(std::shared_ptr<const PictureScale> picture, const SDL_Rect& place, Alpha alpha);
    // A fill of `area`: opaque colours replace the pixels, translucent ones blend as SDL blends a fill.
    void Fill(const SDL_Rect& area, SDL_Color colour);
    // Paints the output, `width` x `height` pixels at `pixels` with `pitch` bytes a row.
    void Paint(Uint32* pixels, int pitch, int width, int height) const;

private:
    struct Layer {
        SDL_Rect area{};
        std::shared_ptr<const PictureScale> picture;
        Uint32 solid = 0;
        bool opaque = false;  // a solid colour
        Alpha alpha = Alpha::Opaque;
        BlendColour blend{0, 0, 0, 0};
    };
    void PaintRow(int y, Uint32* row, int width, std::vector<Uint64>& scratch,
                  std::vector<Uint32>& see) const;

    Uint32 _clear;
    std::vector<Layer> _layers;
};

}  // namespace engine::sdl
