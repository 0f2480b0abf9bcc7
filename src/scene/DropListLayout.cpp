#include "scene/DropListLayout.h"

#include "cases/DropList.h"
#include "engine/ScrollView.h"
#include "ui/windows/DropListWindow.h"

using engine::GameObject;

namespace {
constexpr float kRowHeight = 300, kRowPitch = 324, kWidth = 1080 - 2 * theme::Margin;
constexpr float kReadable = 36;

DropList::Row MakeRow(GameObject* rows, int index) {
    DropList::Row row;
    const float top = static_cast<float>(index) * kRowPitch;
    row.frame = ui::MakePanel(rows, "Drop" + std::to_string(index), {theme::Margin, top, kWidth, kRowHeight},
                              theme::Edge, 28);
    GameObject* root = row.frame->gameObject();
    ui::MakePanel(root, "Face", {4, 4, kWidth - 8, kRowHeight - 8}, theme::Surface, 25);
    ui::MakePanel(root, "Stage", {16, 16, 248, kRowHeight - 32}, theme::BackgroundDeep, 20);
    row.glow = ui::MakeImage(root, "Glow", {16, 40, 248, 186}, {});
    row.picture = ui::MakeImage(root, "Skin", {24, 50, 232, 174}, {});
    row.name = ui::ShrinkToFit(ui::MakeLabel(root, "Name", {284, 16, kWidth - 300, 56}, "", theme::Body,
                                             theme::Text, true, engine::HAlign::Left),
                               kReadable / theme::Body);
    row.rarity = ui::ShrinkToFit(ui::MakeLabel(root, "Rarity", {284, 78, 340, 52}, "", kReadable, theme::Text,
                                               true, engine::HAlign::Left),
                                 1.0f);
    row.price = ui::ShrinkToFit(ui::MakeLabel(root, "Price", {624, 78, kWidth - 640, 52}, "", theme::Body,
                                              theme::Accent, true, engine::HAlign::Right),
                                kReadable / theme::Body);
    const float buttonWidth = (kWidth - 284 - 16 - theme::Gap) / 2;
    row.keep = ui::MakeButton(root, "KeepButton", {284, 140, buttonWidth, theme::TouchMin}, "Keep",
                              ui::ButtonStyle::Primary, theme::Body);
    row.sell = ui::MakeButton(root, "SellButton",
                              {284 + buttonWidth + theme::Gap, 140, buttonWidth, theme::TouchMin}, "Sell",
                              ui::ButtonStyle::Secondary, theme::Body);
    row.state = ui::MakeLabel(root, "State", {284, 140, kWidth - 300, theme::TouchMin}, "", theme::Heading,
                              theme::TextSecondary, true);
    row.state->gameObject()->SetActive(false);
    return row;
}
}  // namespace

void BuildDropList(SceneContext& ctx, DropList& list) {
    auto* window = ui::MakeWindow<DropListWindow>(ctx.overlay, "DropListWindow", {0, 0, 1080, 1920});
    GameObject* root = window->gameObject();
    list.window = window;
    list._look = &theme::Rarities();
    ui::MakePanel(root, "Veil", {0, 0, 1080, 1920}, theme::Background);
    list.heading = ui::ShrinkToFit(
        ui::MakeLabel(root, "Heading", {theme::Margin, 80, 984, 80}, "", theme::Title, theme::Text, true));
    list.worth = ui::ShrinkToFit(
        ui::MakeLabel(root, "Worth", {theme::Margin, 172, 984, 56}, "", theme::Body, theme::TextSecondary),
        kReadable / theme::Body);
    const float listTop = 256, buttonTop = 1920 - theme::Margin - 176;
    auto* scroll = ui::MakeObject(root, "Drops", {0, listTop, 1080, buttonTop - theme::Gap - listTop})
                       ->AddComponent<engine::ScrollView>();
    list.scroll = scroll;
    list.rows = scroll->content();
    list.makeRow = MakeRow;
    list.keepAll = ui::MakeButton(root, "KeepAllButton", {theme::Margin, buttonTop, 480, 176}, "Keep all",
                                  ui::ButtonStyle::Primary, theme::Heading);
    list.sellAll = ui::MakeButton(root, "SellAllButton", {552, buttonTop, 480, 176}, "Sell all",
                                  ui::ButtonStyle::Secondary, theme::Heading);
}
