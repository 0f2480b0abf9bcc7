#pragma once
// Animator: plays an object's authored clips by trigger name; clip events call operations.
#include <string>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Component.h"

namespace engine {

class Animator : public Component {
public:
    void AddClip(AnimationClip clip);  // replaces a clip of the same name
    const AnimationClip* FindClip(const std::string& name) const;
    // Played from the start each time the object becomes shown (e.g. a window's "Open").
    std::string entryClip;

    // Plays the clip of that name from its start, replacing what plays; an unknown name does
    // nothing. Events at time 0 fire on the first frame of playback; no event is ever skipped,
    // however far a frame jumps.
    void SetTrigger(const std::string& name);
    bool IsPlaying() const { return _playing >= 0; }
    // Name of the playing clip, empty when idle.
    std::string PlayingClip() const;
    float PlaybackTime() const { return static_cast<float>(_time); }

    void Update(float dt) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play(int index);
    void ApplyPose(const AnimationClip& clip, float time);
    void RememberRest();
    void RestorePose();
    std::vector<AnimationClip> _clips;
    int _playing = -1;
    double _time = 0;  // summed in double so 60 frames of 1/60 s reach 1 s
    bool _firstFrame = false;
    bool _atRest = false;      // the first update jumps to the clip's end (shown with the scene)
    unsigned _generation = 0;  // bumped on every start, so events can tell the clip changed
    Vec2 _appliedOffset;       // slide offset currently added to the object's position
    Vec2 _slideBase;           // the position the offsets are added to, fixed when a clip starts
    // The pose before any clip touched the object, restored each time it is shown again.
    bool _haveRest = false;
    float _restAlpha = 1;
    Vec2 _restScale{1, 1};
    Color _restColor;
    bool _tinted = false;  // a Tint track changed the colour since it was last restored
};

}  // namespace engine
