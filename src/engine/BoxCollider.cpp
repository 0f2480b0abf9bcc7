/*
 * Computes a collider's box on the canvas and keeps the collider registered with the engine's
 * physics from Awake to OnDestroy.
 */
#include "engine/BoxCollider.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

RectF BoxCollider::WorldBounds() const {
    const Placement where = gameObject()->WorldPlacement();
    // One positive side is enough to use size whole: {100, 0} gives a box of no height.
    const Vec2 box = (size.x > 0 || size.y > 0) ? size : where.size;
    const float w = box.x * where.scale.x, h = box.y * where.scale.y;
    const float cx = where.position.x + offset.x * where.scale.x;
    const float cy = where.position.y + offset.y * where.scale.y;
    return {cx - w * 0.5f, cy - h * 0.5f, w, h};
}

void BoxCollider::Awake() { GetEngine().Physics().Register(this); }

void BoxCollider::OnDestroy() { GetEngine().Physics().Unregister(this); }

}  // namespace engine
