/*
 * Builds animation tracks of each kind: Timed sets the kind and timing, and the factory then fills
 * the one from/to pair that Animator reads for that kind.
 */
#include "engine/AnimationClip.h"

namespace engine {

namespace {
// A negative duration is stored as it is and resolved during playback: start 0.2 in a 1 s clip
// then runs for 0.8 s.
AnimationTrack Timed(AnimationTrack::Kind kind, float start, float duration, Ease ease) {
    AnimationTrack t;
    t.kind = kind;
    t.start = start;
    t.duration = duration;
    t.ease = ease;
    return t;
}
}  // namespace

AnimationTrack AnimationTrack::Fade(float from, float to, float start, float duration, Ease ease) {
    AnimationTrack t = Timed(Kind::Fade, start, duration, ease);
    t.from = from;
    t.to = to;
    return t;
}

// Offsets are added to the position held when the clip starts, so a toOffset of {0, 0} ends there.
AnimationTrack AnimationTrack::Slide(Vec2 from, Vec2 to, float start, float duration, Ease ease) {
    AnimationTrack t = Timed(Kind::Slide, start, duration, ease);
    t.fromOffset = from;
    t.toOffset = to;
    return t;
}

AnimationTrack AnimationTrack::ScaleTo(float from, float to, float start, float duration, Ease ease) {
    AnimationTrack t = Timed(Kind::Scale, start, duration, ease);
    t.from = from;
    t.to = to;
    return t;
}

AnimationTrack AnimationTrack::Tint(Color from, Color to, float start, float duration, Ease ease) {
    AnimationTrack t = Timed(Kind::Tint, start, duration, ease);
    t.fromColor = from;
    t.toColor = to;
    return t;
}

}  // namespace engine
