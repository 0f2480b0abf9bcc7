#pragma once
// LineChart: a widget that draws a series of values as a line across its rect, lowest value at the bottom.
#include <vector>

#include "engine/Component.h"
#include "engine/DrawList.h"

namespace engine {

class LineChart : public Component {
public:
    Color color{255, 255, 255, 255};
    float thickness = 4;  // canvas units

    // Values in [0, 1]: 0 at the bottom of the rect, 1 at the top; spread evenly from left to right.
    // Values that are not finite are left out: they have no place on the chart.
    void SetPoints(std::vector<float> points);
    const std::vector<float>& Points() const { return _points; }

    void Draw(DrawList& list, const Placement& where) override;

private:
    std::vector<float> _points;
};

}  // namespace engine
