#include "engine/Animator.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"

namespace engine {

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

Color LerpColor(Color a, Color b, float t) {
    auto ch = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::clamp(Lerp(x, y, t) + 0.5f, 0.0f, 255.0f));
    };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

// The colour a tint track drives: the object's Image, else its Label.
Color* TintTarget(GameObject* obj) {
    if (auto* image = obj->GetComponent<Image>()) return &image->color;
    if (auto* label = obj->GetComponent<Label>()) return &label->color;
    return nullptr;
}
}  // namespace

void Animator::AddClip(AnimationClip clip) {
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    for (auto& existing : _clips)
        if (existing.name == clip.name) {
            existing = std::move(clip);
            return;
        }
    _clips.push_back(std::move(clip));
}

const AnimationClip* Animator::FindClip(const std::string& name) const {
    for (const auto& clip : _clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

std::string Animator::PlayingClip() const {
    return _playing >= 0 ? _clips[static_cast<std::size_t>(_playing)].name : "";
}

void Animator::SetTrigger(const std::string& name) {
    // A hidden animator does not run; showing it starts from its entry pose again.
    if (!gameObject()->ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < _clips.size(); ++i)
        if (_clips[i].name == name) {
            Play(static_cast<int>(i));
            return;
        }
}

void Animator::RememberRest() {
    if (_haveRest) return;
    GameObject* obj = gameObject();
    _restAlpha = obj->Alpha();
    _restScale = obj->Scale();
    if (Color* c = TintTarget(obj)) _restColor = *c;
    _haveRest = true;
}

void Animator::RestorePose() {
    if (!_haveRest) return;
    GameObject* obj = gameObject();
    obj->SetAlpha(_restAlpha);
    obj->SetScale(_restScale);
    // Only a colour a clip has changed goes back: code may tint a picture whose clips never do.
    if (Color* c = TintTarget(obj); c && _tinted) *c = _restColor;
    _tinted = false;
    if (!(_appliedOffset == Vec2{})) obj->SetLocalPosition(_slideBase);
    _appliedOffset = {};
}

void Animator::Play(int index) {
    RememberRest();
    // Offsets are added to a fixed base, so replaying a slide never drifts the rest position.
    // With an offset still applied the object stands on the old base, which stays.
    if (_appliedOffset == Vec2{}) _slideBase = gameObject()->LocalPosition();
    _playing = index;
    _time = 0;
    _firstFrame = true;
    _atRest = false;
    ++_generation;
    ApplyPose(_clips[static_cast<std::size_t>(index)], 0);
}

void Animator::ApplyPose(const AnimationClip& clip, float time) {
    GameObject* obj = gameObject();
    const bool still = GetEngine().reducedMotion;
    for (const AnimationTrack& track : clip.tracks) {
        const float length = track.duration >= 0 ? track.duration : clip.duration - track.start;
        float t = length > 0 ? (time - track.start) / length : (time >= track.start ? 1.0f : 0.0f);
        t = Evaluate(track.ease, std::clamp(t, 0.0f, 1.0f));
        switch (track.kind) {
            case AnimationTrack::Kind::Fade:
                obj->SetAlpha(Lerp(track.from, track.to, t));
                break;
            case AnimationTrack::Kind::Scale:
                // Held at the size the clip ends on, so a bloom or burst neither grows nor shrinks.
                obj->SetScale(still ? track.to : Lerp(track.from, track.to, t));
                break;
            case AnimationTrack::Kind::Slide: {
                // At rest: the object fades where it stands instead of sliding.
                const Vec2 offset = still ? Vec2{}
                                          : Vec2{Lerp(track.fromOffset.x, track.toOffset.x, t),
                                                 Lerp(track.fromOffset.y, track.toOffset.y, t)};
                obj->SetLocalPosition(_slideBase + offset);
                _appliedOffset = offset;
                break;
            }
            case AnimationTrack::Kind::Tint:
                if (Color* c = TintTarget(obj)) {
                    *c = LerpColor(track.fromColor, track.toColor, t);
                    _tinted = true;
                }
                break;
        }
    }
}

void Animator::Update(float dt) {
    if (_playing < 0) return;
    const int index = _playing;
    const unsigned generation = _generation;
    const auto clipAt = [this, index]() -> const AnimationClip& {
        return _clips[static_cast<std::size_t>(index)];
    };
    const double duration = std::max(clipAt().duration, 0.0f);
    // Events in (from, to]; the first frame of playback also takes those at exactly 0.
    constexpr double kSlack = 1e-5;  // far below a frame, above the rounding of summed frame times
    const bool first = _firstFrame;
    const double from = _time;
    _firstFrame = false;
    _time = _atRest ? duration : std::min(from + dt, duration);
    _atRest = false;
    const bool ended = _time + kSlack >= duration;
    if (ended) _time = duration;
    ApplyPose(clipAt(), static_cast<float>(_time));

    for (std::size_t e = 0; e < clipAt().events.size(); ++e) {
        const AnimationEvent& event = clipAt().events[e];
        const bool after = first ? event.time + kSlack >= from : event.time > from + kSlack;
        const bool due = after && (event.time <= _time + kSlack || ended);
        if (!due || !event.call) continue;
        auto call = event.call;  // the call may replace this clip
        call();
        // The event started another clip, hid or destroyed the object: this playback is over.
        if (_generation != generation || _playing != index || !gameObject()->ActiveInHierarchy()) return;
    }
    if (!ended) return;
    _playing = -1;
    if (clipAt().hideAtEnd) gameObject()->SetActive(false);
}

void Animator::OnEnable() {
    RestorePose();
    if (entryClip.empty()) return;
    SetTrigger(entryClip);
    // Shown with the scene, before its first frame: that frame shows the screen at rest instead of a
    // translucent start of its fade (which costs a blend per layer and is gone 0.25 s later). A clip that
    // hides its object at the end plays as usual.
    if (_playing >= 0 && GetEngine().FrameCount() == 0 &&
        !_clips[static_cast<std::size_t>(_playing)].hideAtEnd) {
        _atRest = true;
        ApplyPose(_clips[static_cast<std::size_t>(_playing)],
                  _clips[static_cast<std::size_t>(_playing)].duration);
    }
}

void Animator::OnDisable() {
    _playing = -1;
    _firstFrame = false;
}

}  // namespace engine
