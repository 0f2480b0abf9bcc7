/*
 * Builds the window that lists several drops at once and fills DropList's fields with its parts.
 * The window, headings, scroll area and foot buttons are made here once. The rows are not:
 * DropList receives the MakeRow function and the parent to build them in, so it can make as many
 * as there are drops. No button gets a click handler here.
 */
#include "scene/DropListLayout.h"

#include "cases/DropList.h"
#include "engine/ScrollView.h"
#include "ui/windows/DropListWindow.h"

using engine::GameObject;

namespace {
// The pitch is the row height plus a gap of 24.
constexpr float kRowHeight = 300, kRowPitch = 324;
// The smallest text size wanted in this window. Divided by a label's own size it gives the scale
// passed to ShrinkToFit.
constexpr float kReadable = 36;

// Makes one empty card at its place in the list and returns pointers to the parts that change per
// drop. Row 2 starts at y = 648. The texts and pictures start empty, so the caller has to fill
// them.
DropList::Row MakeRow(GameObject* rows, int index) {
    DropList::Row row;
    const float top = static_cast<float>(index) * kRowPitch;
    // The outer panel shows only as a border 4 wide around the face laid over it, so colouring the
    // frame recolours the border.
    row.frame = kit::MakePanel(rows, "Drop" + std::to_string(index),
                               {theme::Margin, top, kit::ContentWidth, kRowHeight}, theme::Edge, 28);
    GameObject* root = row.frame->gameObject();
    kit::MakePanel(root, "Face", {4, 4, kit::ContentWidth - 8, kRowHeight - 8}, theme::Surface, 25);
    kit::MakePanel(root, "Stage", {16, 16, 248, kRowHeight - 32}, theme::BackgroundDeep, 20);
    // Made before the picture, so the glow lies behind the skin.
    row.glow = kit::MakeImage(root, "Glow", {16, 40, 248, 186}, {});
    row.picture = kit::MakeImage(root, "Skin", {24, 50, 232, 174}, {});
    row.name = kit::ShrinkToFit(kit::MakeLabel(root, "Name", {284, 16, kit::ContentWidth - 300, 56}, "",
                                               theme::Body, theme::Text, true, engine::HAlign::Left),
                                kReadable / theme::Body);
    // Already at the readable size, so its scale limit is 1. Its box ends at x = 624, exactly
    // where the price begins.
    row.rarity = kit::ShrinkToFit(kit::MakeLabel(root, "Rarity", {284, 78, 340, 52}, "", kReadable,
                                                 theme::Text, true, engine::HAlign::Left),
                                  1.0f);
    row.price = kit::ShrinkToFit(kit::MakeLabel(root, "Price", {624, 78, kit::ContentWidth - 640, 52}, "",
                                                theme::Body, theme::Accent, true, engine::HAlign::Right),
                                 kReadable / theme::Body);
    // Two columns share what is left after 284 for the picture side and 16 at the right edge.
    const float buttonWidth = kit::ColumnWidth(2, kit::ContentWidth - 284 - 16);
    row.keep = kit::MakeButton(root, "KeepButton", {284, 140, buttonWidth, theme::TouchMin}, "Keep",
                               kit::ButtonStyle::Primary, theme::Body);
    row.sell = kit::MakeButton(root, "SellButton",
                               {284 + buttonWidth + theme::Gap, 140, buttonWidth, theme::TouchMin}, "Sell",
                               kit::ButtonStyle::Secondary, theme::Body);
    // Takes the same strip as the two buttons and starts hidden. Show it only once the buttons are
    // hidden, or it is drawn over them.
    row.state = kit::MakeLabel(root, "State", {284, 140, kit::ContentWidth - 300, theme::TouchMin}, "",
                               theme::Heading, theme::TextSecondary, true);
    row.state->gameObject()->SetActive(false);
    return row;
}
}  // namespace

// Fills in an existing DropList, which must outlive its use of these pointers. The window goes
// into the overlay layer, above the ordinary windows.
void BuildDropList(SceneContext& ctx, DropList& list) {
    auto* window = kit::MakeWindow<DropListWindow>(ctx.overlay, "DropListWindow", kit::FullCanvas);
    GameObject* root = window->gameObject();
    list.window = window;
    list._look = &theme::Rarities();
    // Made first, so it lies behind everything else in the window and covers what is underneath.
    kit::MakePanel(root, "Veil", kit::FullCanvas, theme::Background);
    list.heading = kit::ShrinkToFit(kit::MakeLabel(
        root, "Heading", {theme::Margin, 80, kit::ContentWidth, 80}, "", theme::Title, theme::Text, true));
    list.worth = kit::ShrinkToFit(kit::MakeLabel(root, "Worth", {theme::Margin, 172, kit::ContentWidth, 56},
                                                 "", theme::Body, theme::TextSecondary),
                                  kReadable / theme::Body);
    const float listTop = 256, buttonTop = kit::FootRow.y;
    // The height is whatever remains between the headings and one gap above the foot row, so the
    // list follows if either moves.
    auto* scroll =
        kit::MakeObject(root, "Drops", {0, listTop, kit::CanvasWidth, buttonTop - theme::Gap - listTop})
            ->AddComponent<engine::ScrollView>();
    list.scroll = scroll;
    // Rows must be made under the scroll view's content and not under the view itself, or they
    // would not scroll.
    list.rows = scroll->content();
    list.makeRow = MakeRow;
    const kit::ButtonPair answers =
        kit::MakeButtonPair(root, kit::FootRow, theme::Gap, {"KeepAllButton", "Keep all"},
                            {"SellAllButton", "Sell all", kit::ButtonStyle::Secondary});
    list.keepAll = answers.left;
    list.sellAll = answers.right;
}
