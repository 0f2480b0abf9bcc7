/*
 * Scrolls a Content child inside a viewport that clips it, with drags, glides, paging and a fading
 * scrollbar. Moves end in SetScrollOffset, which clamps the offset and places the content at its
 * negative. The limits come from Measure, which caches the extent and order of the rows until
 * their layout changes. The same measurements let VisibleRange narrow a walk over the tree to the
 * rows near the clip. Draw opens the clip before the children and DrawAfterChildren closes it, so
 * the two must stay paired.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"

namespace engine {

void ScrollView::Awake() {
    GameObject* viewport = gameObject();
    _content = viewport->CreateChild("Content");
    _content->SetSize(viewport->Size());
    // SceneWalker reads these two pointers: the first makes it clip the children to the viewport,
    // the second makes it ask VisibleRange which rows to visit.
    viewport->_clipOwner = this;
    _content->_cullingOwner = this;
}

namespace {
constexpr float kBarHold = 0.8f;  // seconds the bar stays after the last move
constexpr float kBarFade = 0.3f;  // of which the last ones fade it out
constexpr float kMinGlide = 40;   // units per second below which a glide stops
constexpr float kBarWidth = 8, kBarInset = 10, kMinBarLength = 64;
}  // namespace

float ScrollView::WheelStep() const {
    if (wheelStep > 0) return wheelStep;
    Measure();
    // Twice the largest half extent is the size of the largest row; with no rows the step falls
    // back to 120.
    const float row = 2 * (vertical ? _maxHalfH : _maxHalfW);
    return row > 0 ? row : 120.0f;
}

void ScrollView::PageBy(float pages) {
    StopGlide();
    const Vec2 view = gameObject()->Size();
    const float row = WheelStep();
    const float along = vertical ? view.y : view.x;
    // Pages by the view less one row, so a row stays in sight, but by at least half the view. A
    // view of 600 with rows of 80 moves 520; with rows of 400 it moves 300, not 200. Negative
    // pages go back.
    const float step = std::max(along - row, along * 0.5f) * pages;
    ScrollBy(vertical ? Vec2{0, step} : Vec2{step, 0});
}

void ScrollView::BeginDrag() {
    _dragging = true;
    _velocity = {};
    // Starts the speed measurement here, so scrolling done before the drag does not count towards
    // it.
    _lastOffset = _offset;
}

void ScrollView::EndDrag() {
    _dragging = false;
    if (!fling) _velocity = {};
}

void ScrollView::Update(float dt) {
    if (dt <= 0) return;
    if (_dragging) {
        // The drag's speed, smoothed over a few frames so one uneven frame does not decide the glide.
        const Vec2 now{(_offset.x - _lastOffset.x) / dt, (_offset.y - _lastOffset.y) / dt};
        // A finger at rest adds zero, so each such frame keeps 0.4 of the speed: 3000 falls to
        // 1200, then 480.
        _velocity = {_velocity.x * 0.4f + now.x * 0.6f, _velocity.y * 0.4f + now.y * 0.6f};
    } else if (IsGliding()) {
        const Vec2 before = _offset;
        ScrollBy({_velocity.x * dt, _velocity.y * dt});
        // Exponential in dt, so two short frames slow the glide as much as one frame of their
        // combined length.
        const float decay = std::exp(-friction * dt);
        _velocity = {_velocity.x * decay, _velocity.y * decay};
        // Stopped by an edge, or too slow to see.
        if (_offset == before || std::hypot(_velocity.x, _velocity.y) < kMinGlide) _velocity = {};
    }
    _lastOffset = _offset;
    if (_barTime > 0) _barTime = std::max(0.0f, _barTime - dt);
}

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = {};
    _barTime = 0;
}

void ScrollView::OnDestroy() {
    // Cleared only if still ours, so that another view's registration is left alone and the walker
    // keeps no pointer to this one.
    if (gameObject()->_clipOwner == this) gameObject()->_clipOwner = nullptr;
    if (_content && _content->_cullingOwner == this) _content->_cullingOwner = nullptr;
}

void ScrollView::Measure() const {
    const auto& rows = _content->_children;
    // Reuse depends on _childLayoutVersion changing whenever a row is moved, resized, scaled or
    // hidden.
    if (_measuredVersion == _content->_childLayoutVersion && _measuredCount == rows.size()) return;
    _measuredVersion = _content->_childLayoutVersion;
    _measuredCount = rows.size();
    _sortedByY = _sortedByX = true;
    _maxHalfH = _maxHalfW = 0;
    float top = std::numeric_limits<float>::max(), left = top;
    float bottom = std::numeric_limits<float>::lowest(), right = bottom;
    bool any = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const GameObject& row = *rows[i];
        const float halfW = row._size.x * row._scale.x * 0.5f;
        const float halfH = row._size.y * row._scale.y * 0.5f;
        // Hidden rows still count for the largest half extents and for the order, because
        // VisibleRange searches them too; they are left out of the scrollable extent below.
        _maxHalfW = std::max(_maxHalfW, halfW);
        _maxHalfH = std::max(_maxHalfH, halfH);
        if (i > 0) {
            if (row._localPosition.y < rows[i - 1]->_localPosition.y) _sortedByY = false;
            if (row._localPosition.x < rows[i - 1]->_localPosition.x) _sortedByX = false;
        }
        if (!row._activeSelf) continue;
        any = true;
        top = std::min(top, row._localPosition.y - halfH);
        bottom = std::max(bottom, row._localPosition.y + halfH);
        left = std::min(left, row._localPosition.x - halfW);
        right = std::max(right, row._localPosition.x + halfW);
    }
    if (!any) top = bottom = left = right = 0;
    _top = top;
    _bottom = bottom;
    _left = left;
    _right = right;
}

Vec2 ScrollView::MaxScrollOffset() const {
    Measure();
    const Vec2 view = gameObject()->Size();
    // Rows are placed relative to the content's centre, so the view reaches half its height below
    // it. With a view of 400 and rows ending at 1000 the limit is 800.
    return {horizontal ? std::max(0.0f, _right - view.x * 0.5f) : 0.0f,
            vertical ? std::max(0.0f, _bottom - view.y * 0.5f) : 0.0f};
}

Vec2 ScrollView::MinScrollOffset() const {
    Measure();
    const Vec2 view = gameObject()->Size();
    return {horizontal ? std::min(0.0f, _left + view.x * 0.5f) : 0.0f,
            vertical ? std::min(0.0f, _top + view.y * 0.5f) : 0.0f};
}

void ScrollView::SetScrollOffset(Vec2 offset) {
    // The lower limit is never above 0 and the upper never below it, which std::clamp needs. A NaN
    // offset would pass through the clamp, so it becomes 0 first.
    const Vec2 lo = MinScrollOffset(), hi = MaxScrollOffset();
    if (offset.x != offset.x) offset.x = 0;
    if (offset.y != offset.y) offset.y = 0;
    const Vec2 clamped{std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y)};
    // Shows the bar on a real change only; Draw calls this each time with the current offset,
    // which would otherwise keep the bar up for good.
    if (!(clamped == _offset)) _barTime = kBarHold;
    _offset = clamped;
    _content->SetLocalPosition(-_offset.x, -_offset.y);
}

void ScrollView::VisibleRange(const Placement& contentPlacement, const RectF& clip, std::size_t& first,
                              std::size_t& last) const {
    Measure();
    const auto& rows = _content->_children;
    first = 0;
    last = rows.size();
    if (rows.empty()) return;
    // Rows laid out in order along the scroll axis: binary search the ones that may meet the clip.
    auto range = [&](float lo, float hi, float half, auto coord) {
        // Using the largest half extent for every row keeps the test monotonic over sorted rows,
        // as partition_point needs. It may let in a few rows too many, which SceneWalker then
        // tests one by one.
        auto begin = std::partition_point(rows.begin(), rows.end(),
                                          [&](const auto& r) { return coord(*r) + half < lo; });
        auto end =
            std::partition_point(begin, rows.end(), [&](const auto& r) { return coord(*r) - half <= hi; });
        first = static_cast<std::size_t>(begin - rows.begin());
        last = static_cast<std::size_t>(end - rows.begin());
    };
    // The clip is converted to content coordinates, which needs a positive scale. A clip from 0 to
    // 600 with the content at 300 and scale 2 becomes -150 to 150. If neither axis qualifies, all
    // rows stay in the range.
    if (vertical && _sortedByY && contentPlacement.scale.y > 0) {
        const float lo = (clip.y - contentPlacement.position.y) / contentPlacement.scale.y;
        const float hi = (clip.y + clip.h - contentPlacement.position.y) / contentPlacement.scale.y;
        range(lo, hi, _maxHalfH, [](const GameObject& r) { return r._localPosition.y; });
    } else if (horizontal && _sortedByX && contentPlacement.scale.x > 0) {
        const float lo = (clip.x - contentPlacement.position.x) / contentPlacement.scale.x;
        const float hi = (clip.x + clip.w - contentPlacement.position.x) / contentPlacement.scale.x;
        range(lo, hi, _maxHalfW, [](const GameObject& r) { return r._localPosition.x; });
    }
}

void ScrollView::Draw(DrawList& list, const Placement& where) {
    // Rows removed or moved since the last set: pull the offset back into range.
    SetScrollOffset(_offset);
    list.commands.emplace_back(PushClip{where.Rect()});
}

void ScrollView::DrawAfterChildren(DrawList& list, const Placement& where) {
    const Vec2 lo = MinScrollOffset(), hi = MaxScrollOffset();
    if (scrollbar && vertical && _barTime > 0 && hi.y > lo.y) {
        const RectF view = where.Rect();
        const float content = view.h + (hi.y - lo.y) * where.scale.y;
        // The bar's share of the view equals the view's share of the content: a view of 400 over
        // 1200 gives about 133, and halfway down the bar starts at about 133.
        const float length = std::max(kMinBarLength, view.h * view.h / content);
        const float share = (_offset.y - lo.y) / (hi.y - lo.y);
        DrawImage bar;
        bar.rect = {view.x + view.w - kBarInset - kBarWidth, view.y + (view.h - length) * share, kBarWidth,
                    length};
        bar.tint = scrollbarColor;
        // Full strength until 0.3 s remain, then linear: at 0.15 s left the alpha is halved.
        bar.tint.a =
            static_cast<std::uint8_t>(scrollbarColor.a * std::min(1.0f, _barTime / kBarFade) * where.alpha);
        bar.cornerRadius = kBarWidth / 2;
        list.commands.emplace_back(bar);
    }
    // Outside the condition above, because the clip pushed by Draw must be popped even when no bar
    // is drawn.
    list.commands.emplace_back(PopClip{});
}

}  // namespace engine
