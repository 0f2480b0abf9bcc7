/*
 * Lays a container's children out in a grid and does so again when children are added, removed or
 * reordered. Arrange records the instance ids in order, and Update compares them with the current
 * children. A change of the container's size alone does not trigger it.
 */
#include "scene/kit/RowStack.h"

#include "scene/kit/Kit.h"

void RowStack::Arrange() {
    engine::GameObject* area = gameObject();
    const engine::Vec2 size = area->Size();
    const int count = area->ChildCount();
    _placed.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* row = area->GetChild(i);
        _placed[static_cast<std::size_t>(i)] = row->GetInstanceID();
        const kit::Box box = kit::GridCell(i, _columns, _cell.x, _cell.y, _gap);
        // GridCell counts from the top-left corner, while positions are centres relative to the
        // container's centre.
        row->SetLocalPosition(-size.x * 0.5f + box.x + box.w * 0.5f, -size.y * 0.5f + box.y + box.h * 0.5f);
        row->name = "Row" + std::to_string(i);
    }
}

void RowStack::Update(float) {
    engine::GameObject* area = gameObject();
    const int count = area->ChildCount();
    // Comparing the counts first keeps the index below within _placed.
    bool same = static_cast<int>(_placed.size()) == count;
    for (int i = 0; same && i < count; ++i)
        same = _placed[static_cast<std::size_t>(i)] == area->GetChild(i)->GetInstanceID();
    if (!same) Arrange();
}
