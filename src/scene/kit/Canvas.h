#pragma once
// Canvas: the logical canvas every layout is drawn on, the width a screen's content takes between its
// margins, and the box that places an object by its top-left corner.
#include "scene/kit/Theme.h"

namespace kit {

struct Box {
    float x = 0, y = 0, w = 0, h = 0;  // top-left corner and size inside the parent's rect
};

inline constexpr float CanvasWidth = 1080, CanvasHeight = 1920;
inline constexpr float ContentWidth = CanvasWidth - 2 * theme::Margin;  // 984
inline constexpr Box FullCanvas{0, 0, CanvasWidth, CanvasHeight};
// Where a screen's main actions stand: across its foot, inside the margins.
inline constexpr Box FootRow{theme::Margin, CanvasHeight - theme::Margin - theme::ActionHeight, ContentWidth,
                             theme::ActionHeight};

// The width of one of `columns` equal columns across `width`, `gap` apart (GridCell's cells).
constexpr float ColumnWidth(int columns, float width = ContentWidth, float gap = theme::Gap) {
    return (width - static_cast<float>(columns - 1) * gap) / static_cast<float>(columns);
}

}  // namespace kit
