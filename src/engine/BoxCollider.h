#pragma once
// BoxCollider: a box that downward ray casts can hit; by default the object's own rect.
#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Vec2.h"

namespace engine {

class BoxCollider : public Component {
public:
    bool enabled = true;
    // Size in the object's units; zero (the default) uses the object's size.
    Vec2 size;
    Vec2 offset;  // centre offset from the object's centre, in the object's units

    // The box on the canvas, with the world scale applied (rotation ignored).
    RectF WorldBounds() const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
