/*
 * Draws a series of values as a row of thin upright rectangles, one per column, each reaching from
 * the previous column's height to its own. SetPoints filters the values, and Draw samples between
 * them.
 */
#include "engine/LineChart.h"

#include <algorithm>
#include <cmath>

#include "engine/Placement.h"

namespace engine {

void LineChart::SetPoints(std::vector<float> points) {
    std::erase_if(points, [](float value) { return !std::isfinite(value); });
    _points = std::move(points);
}

void LineChart::Draw(DrawList& list, const Placement& where) {
    if (_points.empty()) return;
    const RectF rect = where.Rect();
    Color tint = color;
    tint.a = static_cast<std::uint8_t>(std::clamp(color.a * where.alpha, 0.0f, 255.0f));
    const float width = thickness * where.scale.x;
    auto yOf = [&](float value) { return rect.y + rect.h * (1 - std::clamp(value, 0.0f, 1.0f)); };
    auto add = [&](float x, float top, float w, float h) {
        auto& image = std::get<DrawImage>(list.commands.emplace_back(std::in_place_type<DrawImage>));
        image.rect = {x, top, w, h};
        image.tint = tint;
    };
    if (_points.size() == 1) {
        // A single value has no neighbour to interpolate with, so it becomes one flat bar across
        // the rect.
        add(rect.x, yOf(_points[0]) - width / 2, rect.w, width);
        return;
    }
    // One column per canvas step of the line's width: a flat piece joined by an upright one where the
    // value moves, so the line stays unbroken without rotated pieces.
    const int columns = std::max(2, static_cast<int>(rect.w / std::max(1.0f, width)));
    const float step = rect.w / static_cast<float>(columns);
    auto valueAt = [&](int column) {
        const float t = static_cast<float>(column) / static_cast<float>(columns - 1) *
                        static_cast<float>(_points.size() - 1);
        const auto i = static_cast<std::size_t>(t);
        // The last column lands on the last point, which has no successor to read.
        if (i + 1 >= _points.size()) return _points.back();
        return _points[i] + (_points[i + 1] - _points[i]) * (t - static_cast<float>(i));
    };
    float previous = yOf(valueAt(0));
    for (int c = 0; c < columns; ++c) {
        const float y = yOf(valueAt(c));
        const float top = std::min(previous, y) - width / 2, bottom = std::max(previous, y) + width / 2;
        // The extra half unit overlaps the next column, so rounding leaves no gap.
        add(rect.x + step * static_cast<float>(c), top, step + 0.5f, bottom - top);
        previous = y;
    }
}

}  // namespace engine
