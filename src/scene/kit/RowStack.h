#pragma once
// RowStack: keeps the children of a container in a grid by their order, top-left first, and names them
// "Row0", "Row1"... as they stand, so that rows removed from the middle leave no gap.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Vec2.h"

class RowStack : public engine::Component {
public:
    // Cells of `cell` size, `gap` apart, as kit::GridCell places them.
    RowStack(int columns, engine::Vec2 cell, float gap) : _columns(columns), _cell(cell), _gap(gap) {}

    // Places the children now (the layout calls it after filling; Update calls it when they change).
    void Arrange();
    void Update(float dt) override;

private:
    int _columns;
    engine::Vec2 _cell;
    float _gap;
    std::vector<int> _placed;  // instance ids, never reused, of the children as last placed
};
