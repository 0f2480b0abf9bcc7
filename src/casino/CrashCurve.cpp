#include "casino/CrashCurve.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace {
// The axes start this wide, so the first steps already read as a slope, not a wall.
constexpr double kMinSteps = 60;
constexpr double kMinTop = 2;
}  // namespace

void CrashCurve::Begin() {
    _points.clear();
    for (engine::Image* dot : dots) {
        dot->color = climbColor;
        dot->gameObject()->SetActive(false);
    }
}

void CrashCurve::Add(double multiplier) {
    _points.push_back(multiplier);
    Plot();
}

void CrashCurve::End(bool won) {
    for (engine::Image* dot : dots) dot->color = won ? wonColor : lostColor;
}

void CrashCurve::Plot() {
    if (dots.empty() || _points.empty()) return;
    const engine::Vec2 size = gameObject()->Size();
    const double steps = std::max(kMinSteps, static_cast<double>(_points.size()));
    const double top = std::max(kMinTop, _points.back());
    // Dots spread evenly over the points so far; the newest point always has one.
    const std::size_t shown = std::min(dots.size(), _points.size());
    for (std::size_t i = 0; i < dots.size(); ++i) {
        engine::GameObject* dot = dots[i]->gameObject();
        if (i >= shown) {
            dot->SetActive(false);
            continue;
        }
        const std::size_t point = shown == 1 ? _points.size() - 1 : i * (_points.size() - 1) / (shown - 1);
        const double x = static_cast<double>(point + 1) / steps;
        const double y = (_points[point] - 1) / (top - 1);
        dot->SetLocalPosition(static_cast<float>((x - 0.5) * size.x), static_cast<float>((0.5 - y) * size.y));
        dot->SetActive(true);
    }
}
