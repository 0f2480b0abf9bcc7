#pragma once
// SmoothStep: the easing step of the progress bars: each step closes a growing share of the distance left.
#include <algorithm>

namespace progression {

// t clamped to 0..1, s = 3t² − 2t³; b·s + a·(1 − s).
inline float SmoothStep(float a, float b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float s = t * t * (3.0f - 2.0f * t);
    return b * s + a * (1.0f - s);
}

}  // namespace progression
