#pragma once
// TextFitter: makes a one-line text fit its box by measured widths: shrunk to a floor, then cut with
// an ellipsis.
#include <functional>
#include <string>

#include "engine/DrawList.h"

namespace engine::sdl {

class TextFitter {
public:
    // Width of `text` at `size` and the height of a line at `size`, both in canvas units.
    using Width = std::function<float(const std::string& text, float size)>;
    using LineHeight = std::function<float(float size)>;

    // The text as it should be drawn in its box: unchanged when it fits (or has no fit mode or wraps).
    static DrawText Fit(const DrawText& text, const Width& width, const LineHeight& lineHeight);
    // `text` cut at a character boundary and ended with an ellipsis so it is at most `room` wide at
    // `size` (only the ellipsis when nothing else fits).
    static std::string Ellipsize(const std::string& text, float size, float room, const Width& width);
};

}  // namespace engine::sdl
