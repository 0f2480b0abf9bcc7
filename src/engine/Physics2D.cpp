/*
 * Finds the nearest box under a point by testing every registered collider in turn. The list holds
 * plain pointers it does not own, so a collider must be unregistered before it is destroyed.
 */
#include "engine/Physics2D.h"

#include <algorithm>
#include <limits>

#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

int RaycastHit2D::GetInstanceID() const { return gameObject ? gameObject->GetInstanceID() : -1; }

RaycastHit2D Physics2D::RaycastDown(Vec2 point) const {
    const BoxCollider* best = nullptr;
    RectF bestBox;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const BoxCollider* collider : _colliders) {
        if (!collider->enabled || !collider->gameObject()->ActiveInHierarchy()) continue;
        const RectF box = collider->WorldBounds();
        if (box.w <= 0 || box.h <= 0) continue;
        if (point.x < box.x || point.x >= box.x + box.w) continue;  // a gap between cells is a miss
        if (box.y + box.h <= point.y) continue;                     // wholly above the origin
        // From y 100, a box starting at 150 is 50 away; one spanning 80 to 120 holds the origin
        // and counts as 0.
        const float distance = std::max(0.0f, box.y - point.y);
        // The strict comparison keeps the earlier registered collider on a tie.
        if (distance < bestDistance) {
            best = collider;
            bestBox = box;
            bestDistance = distance;
        }
    }
    RaycastHit2D hit;
    if (!best) return hit;
    hit.collider = const_cast<BoxCollider*>(best);
    hit.gameObject = best->gameObject();
    hit.tag = hit.gameObject->tag;
    hit.distance = bestDistance;
    hit.point = {point.x, point.y + bestDistance};
    return hit;
}

RaycastHit2D Physics2D::RaycastDown(const GameObject* from) {
    if (!from) return {};
    return from->GetEngine().Physics().RaycastDown(from->WorldPosition());
}

void Physics2D::Register(BoxCollider* collider) {
    // Registering twice keeps one entry in its first place, so the order that settles ties does
    // not change.
    if (std::find(_colliders.begin(), _colliders.end(), collider) == _colliders.end())
        _colliders.push_back(collider);
}

void Physics2D::Unregister(BoxCollider* collider) { std::erase(_colliders, collider); }

}  // namespace engine
