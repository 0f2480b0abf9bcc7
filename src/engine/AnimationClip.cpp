#include "engine/AnimationClip.h"

namespace engine {

AnimationTrack AnimationTrack::Fade(float from, float to, float start, float duration, Ease ease) {
    AnimationTrack t;
    t.kind = Kind::Fade;
    t.from = from;
    t.to = to;
    t.start = start;
    t.duration = duration;
    t.ease = ease;
    return t;
}

AnimationTrack AnimationTrack::Slide(Vec2 from, Vec2 to, float start, float duration, Ease ease) {
    AnimationTrack t;
    t.kind = Kind::Slide;
    t.fromOffset = from;
    t.toOffset = to;
    t.start = start;
    t.duration = duration;
    t.ease = ease;
    return t;
}

AnimationTrack AnimationTrack::ScaleTo(float from, float to, float start, float duration, Ease ease) {
    AnimationTrack t;
    t.kind = Kind::Scale;
    t.from = from;
    t.to = to;
    t.start = start;
    t.duration = duration;
    t.ease = ease;
    return t;
}

AnimationTrack AnimationTrack::Tint(Color from, Color to, float start, float duration, Ease ease) {
    AnimationTrack t;
    t.kind = Kind::Tint;
    t.fromColor = from;
    t.toColor = to;
    t.start = start;
    t.duration = duration;
    t.ease = ease;
    return t;
}

}  // namespace engine
