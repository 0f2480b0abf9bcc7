#pragma once
// The draw list: what one frame shows, in logical canvas units (1080 x 1920, origin top left, y down),
// built by the engine and rasterised by a backend.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/AssetRef.h"

namespace engine {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color&) const = default;
};

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    bool operator==(const RectF&) const = default;
};

enum class FillMethod { None, Horizontal, Radial360 };

// A picture, or a solid (optionally rounded) rectangle when sprite is empty.
struct DrawImage {
    Sprite sprite;
    RectF rect;
    Color tint;                 // multiplied with the picture; alpha included
    float rotationDegrees = 0;  // clockwise, about the rect's centre
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;        // 0..1; Horizontal fills from the left, Radial360 clockwise from the top
    float cornerRadius = 0;      // solid rectangles only
    bool preserveAspect = true;  // pictures: fit inside rect, centred
    bool operator==(const DrawImage&) const = default;
};

struct TextRun {
    std::string text;  // UTF-8, no line breaks
    float size = 40;   // logical pixels
    bool operator==(const TextRun&) const = default;
};
struct TextLine {
    std::vector<TextRun> runs;
    bool operator==(const TextLine&) const = default;
};
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
// What a text too large for its box does: run over it, shrink to fit (down to a floor, then cut), or
// end in an ellipsis.
enum class TextFit { None, Shrink, Ellipsis };

struct DrawText {
    std::vector<TextLine> lines;  // size markup and line breaks already resolved
    RectF rect;
    Color color;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool bold = false;
    bool wrap = false;   // word-wrap lines wider than rect
    bool caret = false;  // draw a text cursor after the last character (focused input field)
    float rotationDegrees = 0;
    TextFit fit = TextFit::None;  // one-line boxes; wrapped text is left as it is
    float minScale = 0.6f;        // Shrink: the smallest share of the sizes before the ellipsis cuts
    bool operator==(const DrawText&) const = default;
};

struct PushClip {
    RectF rect;  // intersected with the current clip
    bool operator==(const PushClip&) const = default;
};
struct PopClip {
    bool operator==(const PopClip&) const = default;
};

using DrawCommand = std::variant<DrawImage, DrawText, PushClip, PopClip>;

struct DrawList {
    Color clear{14, 19, 32, 255};
    std::vector<DrawCommand> commands;
    void Clear() { commands.clear(); }
    // Equal lists show the same picture: a frame equal to the one on screen need not be drawn again.
    bool operator==(const DrawList&) const = default;
};

}  // namespace engine
