#include "scene/ChartKit.h"

using engine::GameObject;

namespace chart {

namespace {
constexpr float kNameWidth = 0.36f, kValueWidth = 0.2f;
}  // namespace

StatisticsView::Bar MakeBarRow(GameObject* parent, const std::string& name, ui::Box box, engine::Color fill) {
    StatisticsView::Bar bar;
    bar.root = ui::MakeObject(parent, name, box);
    const float nameWidth = box.w * kNameWidth, valueWidth = box.w * kValueWidth;
    const float barWidth = box.w - nameWidth - valueWidth - 2 * theme::Gap;
    bar.name = ui::ShrinkToFit(ui::MakeLabel(bar.root, "Name", {0, 0, nameWidth, box.h}, "", theme::Small,
                                             theme::Text, false, engine::HAlign::Left));
    const float barHeight = std::min(28.0f, box.h - 16);
    bar.bar = ui::MakeValueBar(bar.root, "Bar",
                               {nameWidth + theme::Gap, (box.h - barHeight) / 2, barWidth, barHeight}, fill);
    bar.value = ui::MakeLabel(bar.root, "Value", {box.w - valueWidth, 0, valueWidth, box.h}, "0",
                              theme::Small, theme::TextSecondary, true, engine::HAlign::Left);
    return bar;
}

LineFrame MakeLineFrame(GameObject* parent, const std::string& name, ui::Box box, engine::Color color) {
    GameObject* card = ui::MakePanel(parent, name, box, theme::Surface, 32)->gameObject();
    constexpr float kAxis = 264, kPad = 32, kCaption = 56;
    const ui::Box plot{kAxis, kPad, box.w - kAxis - kPad, box.h - 2 * kPad - kCaption};
    // The frame of the plot: the value axis on the left, the time axis at the bottom.
    ui::MakePanel(card, "ValueAxis", {plot.x - 4, plot.y, 2, plot.h}, theme::Edge);
    ui::MakePanel(card, "TimeAxis", {plot.x - 4, plot.y + plot.h, plot.w + 4, 2}, theme::Edge);
    ui::MakePanel(card, "Middle", {plot.x, plot.y + plot.h / 2, plot.w, 1},
                  theme::WithAlpha(theme::Edge, 128));
    LineFrame frame{};
    frame.high =
        ui::ShrinkToFit(ui::MakeLabel(card, "High", {kPad / 2, plot.y - 22, kAxis - kPad, 44}, "",
                                      theme::Small, theme::TextSecondary, false, engine::HAlign::Right));
    frame.low =
        ui::ShrinkToFit(ui::MakeLabel(card, "Low", {kPad / 2, plot.y + plot.h - 22, kAxis - kPad, 44}, "",
                                      theme::Small, theme::TextSecondary, false, engine::HAlign::Right));
    frame.bottom = ui::MakeLabel(card, "TimeCaption", {plot.x, plot.y + plot.h + 8, plot.w, kCaption - 8}, "",
                                 theme::Small, theme::TextSecondary, false);
    frame.line = ui::MakeObject(card, "Line", plot)->AddComponent<engine::LineChart>();
    frame.line->color = color;
    frame.line->thickness = 5;
    return frame;
}

}  // namespace chart
