/*
 * Keeps a small pool of row objects in step with a scroll view. Show and the per-frame Update both
 * end in Fill, which works out the indexes in view, grows the pool to cover them and binds the
 * rows whose index changed. The pool never shrinks; spare rows are hidden.
 */
#include "scene/ListRows.h"

#include <algorithm>
#include <cmath>
#include <string>

void ListRows::Show(std::size_t count) {
    _count = count;
    Fill(true);
}

engine::GameObject* ListRows::RowAt(std::size_t index) const {
    for (std::size_t slot = 0; slot < _rows.size(); ++slot)
        if (_bound[slot] == index) return _rows[slot];
    return nullptr;
}

void ListRows::Update(float) { Fill(false); }

void ListRows::Place(engine::GameObject* obj, std::size_t index) const {
    // Local positions count from the content's centre. With height 184 and pitch 200, row 2 is
    // centred 492 below the content's top.
    const float top = -_scroll->content()->Size().y * 0.5f;
    obj->SetLocalPosition(0, top + static_cast<float>(index) * _pitch + _rowHeight * 0.5f);
}

void ListRows::Fill(bool rebind) {
    engine::GameObject* content = _scroll->content();
    if (!content || !_make || !_bind) return;
    if (!_top) {
        // Markers without components: neither drawn nor tapped, but measured for the scroll range.
        _top = engine::GameObject::Create("ListTop", content);
        _end = engine::GameObject::Create("ListEnd", content);
        for (engine::GameObject* marker : {_top, _end}) marker->SetSize(content->Size().x, _rowHeight);
    }
    _top->SetActive(_count > 0);
    _end->SetActive(_count > 0);
    if (_count > 0) {
        Place(_top, 0);
        Place(_end, _count - 1);
    }

    // Offset 1000, view 1000 and pitch 200 give from 5 and to 10, so indexes 2 to 12 get rows.
    // Negative offsets become 0, as casting them to unsigned is undefined.
    const float offset = std::max(0.0f, _scroll->ScrollOffset().y);
    const float view = _scroll->gameObject()->Size().y;
    const auto from = static_cast<std::size_t>(std::floor(offset / _pitch));
    const auto to = static_cast<std::size_t>(std::ceil((offset + view) / _pitch));
    const std::size_t first = std::min(_count, from > kSpare ? from - kSpare : 0);
    const std::size_t last = std::min(_count, to + kSpare);
    const std::size_t needed = last - first;
    if (_rows.size() < needed) {
        while (_rows.size() < needed) {
            engine::GameObject* row = _make(content);
            if (!row) return;
            _rows.push_back(row);
            _bound.push_back(kNone);
        }
        rebind = true;  // the slots of the indexes change with the pool's size
        std::fill(_bound.begin(), _bound.end(), kNone);
    }
    const std::size_t pool = _rows.size();
    std::vector<bool> used(pool, false);
    // The range never exceeds the pool, so no two indexes share a slot. With 11 rows, scrolling
    // from 2-12 to 3-13 rebinds only slot 2.
    for (std::size_t index = first; index < last; ++index) {
        const std::size_t slot = index % pool;
        used[slot] = true;
        engine::GameObject* row = _rows[slot];
        if (!row->activeSelf()) row->SetActive(true);
        if (!rebind && _bound[slot] == index) continue;
        _bound[slot] = index;
        row->name = "Row" + std::to_string(index);
        Place(row, index);
        _bind(row, index);
    }
    for (std::size_t slot = 0; slot < pool; ++slot)
        if (!used[slot] && _rows[slot]->activeSelf()) {
            _rows[slot]->SetActive(false);
            _bound[slot] = kNone;
        }
}
