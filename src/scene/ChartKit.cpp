/*
 * Lays out chart widgets inside a caller's box and hands back pointers to the parts that change,
 * with the geometry settled here. The texts start as placeholders, so the caller fills in labels,
 * values and line data later. The `name` arguments only name the created objects and are never
 * shown to the player.
 */
#include "scene/ChartKit.h"

using engine::GameObject;

namespace chart {

namespace {
// Shares of the row's width; the bar takes what is left after two gaps. In a row 900 wide the name
// gets 324, the value 180 and the bar 396 less the gaps.
constexpr float kNameWidth = 0.36f, kValueWidth = 0.2f;
}  // namespace

StatisticsView::Bar MakeBarRow(GameObject* parent, const std::string& name, kit::Box box,
                               engine::Color fill) {
    StatisticsView::Bar bar;
    bar.root = kit::MakeObject(parent, name, box);
    const float nameWidth = box.w * kNameWidth, valueWidth = box.w * kValueWidth;
    const float barWidth = box.w - nameWidth - valueWidth - 2 * theme::Gap;
    bar.name = kit::ShrinkToFit(kit::MakeLabel(bar.root, "Name", {0, 0, nameWidth, box.h}, "", theme::Small,
                                               theme::Text, false, engine::HAlign::Left));
    // At most 28 high, with at least 8 free above and below: a row 40 high gives a bar of 24 at y
    // 8, a row 60 high one of 28 at y 16. The row must be higher than 16 to leave any bar.
    const float barHeight = std::min(28.0f, box.h - 16);
    bar.bar = kit::MakeValueBar(bar.root, "Bar",
                                {nameWidth + theme::Gap, (box.h - barHeight) / 2, barWidth, barHeight}, fill);
    bar.value = kit::MakeLabel(bar.root, "Value", {box.w - valueWidth, 0, valueWidth, box.h}, "0",
                               theme::Small, theme::TextSecondary, true, engine::HAlign::Left);
    return bar;
}

LineFrame MakeLineFrame(GameObject* parent, const std::string& name, kit::Box box, engine::Color color) {
    GameObject* card = kit::MakePanel(parent, name, box, theme::Surface, 32)->gameObject();
    constexpr float kAxis = 264, kPad = 32, kCaption = 56;
    // A card of 1000 by 620 leaves a plot of 704 by 500 at (264, 32).
    const kit::Box plot{kAxis, kPad, box.w - kAxis - kPad, box.h - 2 * kPad - kCaption};
    // The frame of the plot: the value axis on the left, the time axis at the bottom.
    kit::MakePanel(card, "ValueAxis", {plot.x - 4, plot.y, 2, plot.h}, theme::Edge);
    kit::MakePanel(card, "TimeAxis", {plot.x - 4, plot.y + plot.h, plot.w + 4, 2}, theme::Edge);
    kit::MakePanel(card, "Middle", {plot.x, plot.y + plot.h / 2, plot.w, 1},
                   theme::WithAlpha(theme::Edge, 128));
    LineFrame frame{};
    // The label is 44 high and starts 22 above the plot, so its middle sits level with the plot's
    // top edge; the low label is centred on the bottom edge in the same way.
    frame.high =
        kit::ShrinkToFit(kit::MakeLabel(card, "High", {kPad / 2, plot.y - 22, kAxis - kPad, 44}, "",
                                        theme::Small, theme::TextSecondary, false, engine::HAlign::Right));
    frame.low =
        kit::ShrinkToFit(kit::MakeLabel(card, "Low", {kPad / 2, plot.y + plot.h - 22, kAxis - kPad, 44}, "",
                                        theme::Small, theme::TextSecondary, false, engine::HAlign::Right));
    frame.bottom = kit::MakeLabel(card, "TimeCaption", {plot.x, plot.y + plot.h + 8, plot.w, kCaption - 8},
                                  "", theme::Small, theme::TextSecondary, false);
    frame.line = kit::MakeObject(card, "Line", plot)->AddComponent<engine::LineChart>();
    frame.line->color = color;
    frame.line->thickness = 5;
    return frame;
}

}  // namespace chart
