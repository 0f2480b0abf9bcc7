/*
 * Every update passes the rows in and just around the visible range to the fill callback.
 */
#include "scene/kit/ViewportFill.h"

#include <algorithm>

void ViewportFill::Update(float) {
    engine::GameObject* content = _scroll->content();
    std::size_t first = 0, last = 0;
    _scroll->VisibleRange(content->WorldPlacement(), gameObject()->WorldRect(), first, last);
    const auto count = static_cast<std::size_t>(content->ChildCount());
    // The indices are unsigned, so a plain subtraction would wrap below zero.
    first = first > kSpare ? first - kSpare : 0;
    last = std::min(count, last + kSpare);
    for (std::size_t i = first; i < last; ++i) _fill(content->GetChild(static_cast<int>(i)));
}
