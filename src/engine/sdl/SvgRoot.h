#pragma once
// SvgRoot: the root element of an SVG document, read as far as rasterising the document in bands of rows
// needs: its size, its viewBox, and whether narrowing them to a band leaves the drawing where it was.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::sdl {

class SvgRoot {
public:
    // Null when the document has no root start tag that reads.
    static std::optional<SvgRoot> Read(std::string_view svg);

    // Whether a band may be drawn by narrowing the root: plain pixel sizes in the viewBox's own shape and
    // nothing drawn relative to the size of the viewport (a percentage outside a gradient's own box).
    bool Narrowable() const { return _narrowable; }
    // The rows of a raster `width` wide, rounded as the rasteriser rounds them.
    int HeightAt(int width) const;
    // `svg` (the document this was read from) with its root narrowed to rows [top, bottom) of the raster
    // at `width`; only for a narrowable root.
    std::string Narrowed(std::string_view svg, int width, int top, int bottom) const;

private:
    struct Span {
        std::size_t begin = 0, end = 0;  // an attribute's value within the document
        bool found = false;
    };
    Span _width, _height, _viewBox;
    float _pixelWidth = 0, _pixelHeight = 0;
    double _viewX = 0, _viewY = 0, _viewWidth = 0, _viewHeight = 0;
    bool _narrowable = false;
};

}  // namespace engine::sdl
