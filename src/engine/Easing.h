#pragma once
// Ease: the easing curves of tweens and animation clips.
namespace engine {

enum class Ease {
    Linear,
    OutQuad,  // the default decelerating ease
    OutCirc,  // share sqrt(1 - (1 - t)^2) of the way at time fraction t
    OutCubic,
    InOutQuad,
    InQuad,
};

// Share of the way (0 at t = 0, 1 at t = 1) at time fraction t, clamped to [0, 1].
float Evaluate(Ease ease, float t);

}  // namespace engine
