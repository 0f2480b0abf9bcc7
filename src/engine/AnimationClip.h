#pragma once
// AnimationClip: an authored animation of an object: timed tracks, events and hide-at-end.
#include <functional>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Easing.h"
#include "engine/Vec2.h"

namespace engine {

struct AnimationTrack {
    enum class Kind {
        Fade,   // the object's group alpha from -> to
        Slide,  // offset from the object's rest position, fromOffset -> toOffset
        Scale,  // uniform scale from -> to
        Tint,   // colour of the Image or Label on the object, fromColor -> toColor
    };
    Kind kind = Kind::Fade;
    float from = 0, to = 1;
    Vec2 fromOffset, toOffset;
    Color fromColor, toColor;
    float start = 0;      // seconds into the clip
    float duration = -1;  // seconds; negative runs to the end of the clip
    Ease ease = Ease::Linear;

    static AnimationTrack Fade(float from, float to, float start = 0, float duration = -1,
                               Ease ease = Ease::Linear);
    static AnimationTrack Slide(Vec2 from, Vec2 to, float start = 0, float duration = -1,
                                Ease ease = Ease::OutQuad);
    static AnimationTrack ScaleTo(float from, float to, float start = 0, float duration = -1,
                                  Ease ease = Ease::OutQuad);
    static AnimationTrack Tint(Color from, Color to, float start = 0, float duration = -1,
                               Ease ease = Ease::Linear);
};

struct AnimationEvent {
    float time = 0;  // seconds into the clip
    std::function<void()> call;
};

struct AnimationClip {
    std::string name;
    float duration = 0;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    bool hideAtEnd = false;  // deactivates the object when the clip ends
};

}  // namespace engine
