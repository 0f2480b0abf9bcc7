#pragma once
// Placement: where an object stands on the canvas this frame, as handed to widgets when they draw.
#include "engine/DrawList.h"
#include "engine/Vec2.h"

namespace engine {

struct Placement {
    Vec2 position;       // world centre
    Vec2 size;           // unscaled size of the object's rect
    Vec2 scale{1, 1};    // product of the scales down the tree
    float rotation = 0;  // degrees clockwise, sum down the tree
    float alpha = 1;     // product of the group alphas down the tree

    // Axis-aligned world rect of the scaled size around the centre (rotation ignored).
    RectF Rect() const {
        const float w = size.x * scale.x, h = size.y * scale.y;
        return {position.x - w * 0.5f, position.y - h * 0.5f, w, h};
    }
};

}  // namespace engine
