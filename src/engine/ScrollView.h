#pragma once
// ScrollView: a clipping viewport (its object's rect) scrolling a content object by drag (with a glide
// after it), wheel and paging keys, with a thin scrollbar while it moves.
#include <cstddef>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Vec2.h"

namespace engine {

class ScrollView : public Component {
public:
    bool vertical = true;
    bool horizontal = false;
    float wheelStep = 0;       // canvas units per wheel notch; 0: one row (the tallest row of the content)
    float dragThreshold = 20;  // a press that moves farther scrolls instead of clicking
    bool fling = true;         // a drag let go while moving glides on, slowed by friction
    float friction = 3.5f;     // the glide's speed falls by e every 1/friction seconds
    bool scrollbar = true;     // a thin bar at the edge while the content moves
    Color scrollbarColor{255, 255, 255, 96};

    // The scrolled object, made at Awake as child "Content" with the viewport's size. Put the rows
    // under it, placed relative to its centre; the scroll range follows their extent.
    GameObject* content() const { return _content; }

    // Scroll offset: how far the content has moved up (y) / left (x) from where it started.
    Vec2 ScrollOffset() const { return _offset; }
    void SetScrollOffset(Vec2 offset);  // clamped to the content's extent
    void ScrollBy(Vec2 delta) { SetScrollOffset(_offset + delta); }
    void ScrollToStart() { SetScrollOffset(MinScrollOffset()); }
    void ScrollToEnd() { SetScrollOffset(MaxScrollOffset()); }
    // Moves by `pages` viewports less a row, so a row at the edge stays in sight.
    void PageBy(float pages);
    float WheelStep() const;

    // Dragging, as the input routing drives it: the glide takes the drag's last speed.
    void BeginDrag();
    void EndDrag();
    void StopGlide() { _velocity = {}; }
    bool IsGliding() const { return !_dragging && (_velocity.x != 0 || _velocity.y != 0); }
    // Canvas units per second the content moves at (measured while dragged, decaying while gliding).
    Vec2 Velocity() const { return _velocity; }
    // Largest offsets reachable with the current rows (0 when everything fits).
    Vec2 MaxScrollOffset() const;
    Vec2 MinScrollOffset() const;

    // Children of the content that may meet the clip rect, as [first, last) (culling).
    void VisibleRange(const Placement& contentPlacement, const RectF& clip, std::size_t& first,
                      std::size_t& last) const;

    void Awake() override;
    void Update(float dt) override;
    void OnDisable() override;
    void OnDestroy() override;
    void Draw(DrawList& list, const Placement& where) override;
    void DrawAfterChildren(DrawList& list, const Placement& where) override;
    bool ReceivesPointer() const override { return true; }

private:
    void Measure() const;
    GameObject* _content = nullptr;
    Vec2 _offset;
    Vec2 _velocity;
    Vec2 _lastOffset;  // at the last frame, for the drag's speed
    bool _dragging = false;
    float _barTime = 0;  // seconds the scrollbar stays up
    // Extent of the content's rows, refreshed when its child layout version changes.
    mutable unsigned _measuredVersion = ~0u;
    mutable std::size_t _measuredCount = 0;
    mutable bool _sortedByY = false;
    mutable bool _sortedByX = false;
    mutable float _maxHalfH = 0, _maxHalfW = 0;
    mutable float _top = 0, _bottom = 0, _left = 0, _right = 0;
};

}  // namespace engine
