#pragma once
// Physics2D: downward ray casts against the box colliders of one engine.
#include <string>
#include <vector>

#include "engine/Vec2.h"

namespace engine {

class BoxCollider;
class GameObject;

struct RaycastHit2D {
    GameObject* gameObject = nullptr;  // none when nothing was hit
    BoxCollider* collider = nullptr;
    std::string tag;     // the hit object's tag
    Vec2 point;          // where the ray meets the box
    float distance = 0;  // from the origin down to the box (0 when inside it)

    explicit operator bool() const { return gameObject != nullptr; }
    int GetInstanceID() const;  // -1 when nothing was hit
    template <typename T>
    T* GetComponent() const;  // none when nothing was hit
};

class Physics2D {
public:
    // The first shown, enabled collider at or below point (y grows downwards) whose horizontal
    // span [left, right) holds point.x, nearest first; ties go to the collider made first.
    RaycastHit2D RaycastDown(Vec2 point) const;
    // Casts from the world centre of `from` in from's engine.
    static RaycastHit2D RaycastDown(const GameObject* from);

    void Register(BoxCollider* collider);
    void Unregister(BoxCollider* collider);
    int Count() const { return static_cast<int>(_colliders.size()); }

private:
    std::vector<BoxCollider*> _colliders;
};

}  // namespace engine

#include "engine/GameObject.h"

template <typename T>
T* engine::RaycastHit2D::GetComponent() const {
    return gameObject ? gameObject->template GetComponent<T>() : nullptr;
}
