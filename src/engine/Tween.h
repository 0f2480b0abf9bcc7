#pragma once
// Tween: moves an object's horizontal local position, or turns it, to a target over a duration.
#include <cstdint>
#include <functional>

#include "engine/Easing.h"

namespace engine {

class GameObject;
class TweenRunner;

// Names a playing tween; the empty handle names none. Stale handles are harmless.
struct TweenHandle {
    TweenRunner* runner = nullptr;
    std::uint64_t id = 0;
    bool IsValid() const { return id != 0; }
    bool IsPlaying() const;
    // Stops the tween where it stands; with complete, jumps to the end as its last frame (one update
    // with the target value, then the completion).
    void Kill(bool complete = false) const;
};

// Described with the builders, started with Play(). The start value is the target's value at Play();
// values are not snapped. The tween dies with its object.
class Tween {
public:
    enum class Property { LocalX, Rotation };

    static Tween MoveLocalX(GameObject* target, float x, float duration);
    // Turns to the absolute angle `degrees` (clockwise); the angle is interpolated as a number,
    // so 0 to 1080 makes three full turns.
    static Tween Rotate(GameObject* target, float degrees, float duration);

    Tween& SetEase(Ease ease) {
        _ease = ease;
        return *this;
    }
    // Called every frame of the motion with the value just applied (also on the last frame).
    Tween& OnUpdate(std::function<void(float value)> fn) {
        _onUpdate = std::move(fn);
        return *this;
    }
    // Called once after the last update.
    Tween& OnComplete(std::function<void()> fn) {
        _onComplete = std::move(fn);
        return *this;
    }
    TweenHandle Play();

    GameObject* Target() const { return _target; }
    Property GetProperty() const { return _property; }
    float To() const { return _to; }
    float Duration() const { return _duration; }
    Ease GetEase() const { return _ease; }

private:
    friend class TweenRunner;
    Tween(GameObject* target, Property property, float to, float duration)
        : _target(target), _property(property), _to(to), _duration(duration) {}
    GameObject* _target;
    Property _property;
    float _to;
    float _duration;
    Ease _ease = Ease::OutQuad;
    std::function<void(float)> _onUpdate;
    std::function<void()> _onComplete;
};

}  // namespace engine
