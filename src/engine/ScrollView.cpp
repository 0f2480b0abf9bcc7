#include "engine/ScrollView.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"

namespace engine {

void ScrollView::Awake() {
    GameObject* viewport = gameObject();
    _content = viewport->CreateChild("Content");
    _content->SetSize(viewport->Size());
    viewport->_clipOwner = this;
    _content->_cullingOwner = this;
}

void ScrollView::OnDestroy() {
    if (gameObject()->_clipOwner == this) gameObject()->_clipOwner = nullptr;
    if (_content && _content->_cullingOwner == this) _content->_cullingOwner = nullptr;
}

void ScrollView::Measure() const {
    const auto& rows = _content->_children;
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
    const Vec2 lo = MinScrollOffset(), hi = MaxScrollOffset();
    if (offset.x != offset.x) offset.x = 0;
    if (offset.y != offset.y) offset.y = 0;
    _offset = {std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y)};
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
        auto begin = std::partition_point(rows.begin(), rows.end(),
                                          [&](const auto& r) { return coord(*r) + half < lo; });
        auto end =
            std::partition_point(begin, rows.end(), [&](const auto& r) { return coord(*r) - half <= hi; });
        first = static_cast<std::size_t>(begin - rows.begin());
        last = static_cast<std::size_t>(end - rows.begin());
    };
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

void ScrollView::DrawAfterChildren(DrawList& list, const Placement&) {
    list.commands.emplace_back(PopClip{});
}

}  // namespace engine
