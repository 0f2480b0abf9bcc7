#pragma once
// CrashCurve: the climb drawn as a rising line of dots inside its object's rect, rescaled as it grows.
#include <vector>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Image.h"

class CrashCurve : public engine::Component {
public:
    // Set by the screen layout: the dots (children of this object) and their colours.
    std::vector<engine::Image*> dots;
    engine::Color climbColor{245, 184, 46, 255};
    engine::Color wonColor{51, 179, 73, 255};
    engine::Color lostColor{190, 45, 45, 255};

    // A new climb: no points yet.
    void Begin();
    // The multiplier shown at the next step.
    void Add(double multiplier);
    // The climb has stopped; the line takes the colour of the result.
    void End(bool won);

    int PointCount() const { return static_cast<int>(_points.size()); }

private:
    void Plot();
    std::vector<double> _points;
};
