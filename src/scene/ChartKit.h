#pragma once
// ChartKit: the pieces of the game's charts: a labelled bar row and a line chart with its axis labels.
#include <string>

#include "scene/kit/Kit.h"
#include "stats/StatisticsView.h"

namespace chart {

// A row of `width`: its name on the left, a bar in `fill`, the number right of the bar.
StatisticsView::Bar MakeBarRow(engine::GameObject* parent, const std::string& name, kit::Box box,
                               engine::Color fill);

struct LineFrame {
    engine::LineChart* line;
    engine::Label* high;
    engine::Label* low;
    engine::Label* bottom;
};
// A card with the value axis (top and bottom numbers) on the left, the line in `color` and a caption
// under it for the time axis.
LineFrame MakeLineFrame(engine::GameObject* parent, const std::string& name, kit::Box box,
                        engine::Color color);

}  // namespace chart
