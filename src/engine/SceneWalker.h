#pragma once
// SceneWalker: the walk over the shown tree in draw order, with scroll-view clipping and culling,
// shared by drawing, hit testing and the script driver.
#include <algorithm>

#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/ScrollView.h"

namespace engine {

class SceneWalker {
public:
    static RectF Intersect(const RectF& a, const RectF& b) {
        const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    static bool Overlaps(const RectF& a, const RectF& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
    static constexpr RectF kEverywhere{-1e9f, -1e9f, 2e9f, 2e9f};

    // enter(const GameObject&, const Placement&, const RectF& clip) -> bool (descend?) is called
    // for every shown object in draw order; leave(const GameObject&, const Placement&) after its
    // children. clip is the area the object may show in (scroll-view viewports above it).
    template <typename Enter, typename Leave>
    static void Walk(const GameObject& root, Enter&& enter, Leave&& leave) {
        if (!root.ActiveInHierarchy()) return;
        Visit(root, root.WorldPlacement(), kEverywhere, enter, leave);
    }

private:
    template <typename Enter, typename Leave>
    static void Visit(const GameObject& obj, const Placement& where, const RectF& clip, Enter& enter,
                      Leave& leave) {
        if (!enter(obj, where, clip)) return;
        const RectF childClip = obj._clipOwner ? Intersect(clip, where.Rect()) : clip;
        std::size_t first = 0, last = obj._children.size();
        if (obj._cullingOwner) obj._cullingOwner->VisibleRange(where, childClip, first, last);
        for (std::size_t i = first; i < last && i < obj._children.size(); ++i) {
            const GameObject& child = *obj._children[i];
            if (!child._activeSelf) continue;
            const Placement placement = GameObject::Compose(where, child);
            // A row without a size has no known extent: never culled.
            if (obj._cullingOwner && child._size.x > 0 && child._size.y > 0 &&
                !Overlaps(placement.Rect(), childClip))
                continue;
            Visit(child, placement, childClip, enter, leave);
        }
        leave(obj, where);
    }
};

}  // namespace engine
