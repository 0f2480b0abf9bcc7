/*
 * Builds tween descriptions and hands a copy to the engine's runner, whose handle then passes
 * queries and kills back to it by id.
 */
#include "engine/Tween.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TweenRunner.h"

namespace engine {

bool TweenHandle::IsPlaying() const { return runner && runner->IsPlaying(id); }

void TweenHandle::Kill(bool complete) const {
    if (runner) runner->Kill(id, complete);
}

Tween Tween::MoveLocalX(GameObject* target, float x, float duration) {
    return Tween(target, Property::LocalX, x, duration);
}

Tween Tween::Rotate(GameObject* target, float degrees, float duration) {
    return Tween(target, Property::Rotation, degrees, duration);
}

TweenHandle Tween::Play() {
    // Nothing is queued for such a target; the empty handle reports not playing and ignores Kill.
    if (!_target || _target->IsDestroyed()) return {};
    return _target->GetEngine().Tweens().Add(*this);
}

}  // namespace engine
