/*
 * Builds the skin tile and the case window that uses it. The window's controls are written into
 * CasesPanel, and the button listeners call back into that same panel, which therefore has to
 * outlive the window. No tiles are made while the window is built: the panel receives
 * MakeCaseSkinTile as a template and the scroll content as the place for them. The info screen
 * goes both to the opener and to an event in the window's Open clip, so that one can hide it and
 * the other show it again.
 */
#include "scene/CaseViewLayout.h"

#include <iterator>

#include "cases/CaseOpen.h"
#include "cases/CaseWeaponViewer.h"
#include "cases/CasesPanel.h"
#include "cases/CollectionBook.h"
#include "engine/Animator.h"
#include "engine/ScrollView.h"
#include "scene/CaseOddsLayout.h"
#include "scene/UiKit.h"
#include "ui/windows/CaseViewWindow.h"

using engine::GameObject;
using ui::Box;

namespace {

constexpr int kColumns = 3;
constexpr float kTileWidth = (1080 - 2 * theme::Margin - (kColumns - 1) * theme::Gap) / kColumns;  // 312
constexpr float kTileHeight = 380;
// The stage runs from 12 to 228 in the tile, just above the weapon name at 234; a taller one would
// reach into the text.
constexpr float kStageHeight = 216;

}  // namespace

GameObject* MakeCaseSkinTile(GameObject* grid) {
    // Counted before the new tile joins the grid, so the first tile gets 0. The grid must hold
    // nothing but tiles, as any other child would push the later ones along.
    const int index = grid->ChildCount();
    ui::Box box = ui::GridCell(index, kColumns, kTileWidth, kTileHeight, theme::Gap);
    // The grid spans the whole canvas width, so the side margin is added here. With a margin of 48
    // and a gap of 24, the columns start at 48, 384 and 720, and the last ends at 1032.
    box.x += theme::Margin;
    engine::Image* frame = ui::MakePanel(grid, "SkinTile" + std::to_string(index), box, theme::Edge, 24);
    GameObject* tile = frame->gameObject();
    // The inset of 4 leaves a thin ring of the frame showing, so recolouring the frame recolours
    // the tile's border alone.
    ui::MakePanel(tile, "Face", {4, 4, kTileWidth - 8, kTileHeight - 8}, theme::Surface, 21);
    ui::MakePanel(tile, "Stage", {12, 12, kTileWidth - 24, kStageHeight}, theme::BackgroundDeep, 18);
    auto* view = tile->AddComponent<CaseWeaponViewer>();
    view->_look = &theme::Rarities();
    view->_rarityFrame = frame;
    view->_weaponIcon = ui::MakeImage(tile, "Picture", {20, 20, kTileWidth - 40, kStageHeight - 16}, {});
    view->_rarityIcon = ui::MakeImage(tile, "Rarity", {20, 20, 52, 52}, {});
    engine::Image* check = ui::MakePanel(tile, "Checkmark", {kTileWidth - 80, 20, 60, 60}, theme::Gain, 30);
    ui::MakeLabel(check->gameObject(), "Mark", {0, 0, 60, 60}, "\u2713", theme::Small, theme::Text, true);
    view->_checkmark = check;
    // Names and rarities at the reading size, however long (past it they end in an ellipsis).
    constexpr float kFloor = 1;
    view->_weaponName = ui::ShrinkToFit(ui::MakeLabel(tile, "WeaponName", {12, 234, kTileWidth - 24, 44}, "",
                                                      theme::Small, theme::Text, true),
                                        kFloor);
    view->_skinName = ui::ShrinkToFit(ui::MakeLabel(tile, "SkinName", {12, 278, kTileWidth - 24, 42}, "",
                                                    theme::Small, theme::TextSecondary),
                                      kFloor);
    view->_rarityName = ui::ShrinkToFit(ui::MakeLabel(tile, "RarityName", {12, 322, kTileWidth - 24, 44}, "",
                                                      theme::Small, theme::Text, true),
                                        kFloor);
    return tile;
}

WindowBase* BuildCaseViewWindow(SceneContext& ctx, CasesPanel& panel, CaseOpen& opener) {
    auto* window = ctx.MakeAreaWindow<CaseViewWindow>("CaseViewWindow", "Case", theme::Background);
    GameObject* root = window->gameObject();
    const float barHeight = theme::HeaderHeight;

    const float height = 1920 - barHeight;
    GameObject* info = ui::MakeObject(root, "Info", {0, barHeight, 1080, height});
    opener.caseViewPanel = info;
    panel.title =
        ui::ShrinkToFit(ui::MakeLabel(info, "Title", {theme::Margin, 24, 1080 - 2 * theme::Margin, 80}, "",
                                      theme::Heading, theme::Text, true));
    ui::MakePanel(info, "Stage", {240, 120, 600, 450}, theme::BackgroundDeep, 32);
    panel.caseIcon = ui::MakeImage(info, "CasePicture", {260, 130, 560, 430}, {});

    // Open, and beside it how many to open at once; the caption is the price of them all.
    constexpr float kCountWidth = theme::TouchMin, kCountGap = 16;
    // The 4 has to match the size of OPEN_COUNTS. Each count button takes its width plus a gap of
    // 16, so the fourth ends at openWidth + 4 * (kCountWidth + 16) = 984 from the margin; a fifth
    // would run past that edge.
    const float openWidth = 984 - 4 * (kCountWidth + kCountGap);
    panel.openButton = ui::MakeButton(info, "OpenButton", {theme::Margin, 600, openWidth, 160}, "Open",
                                      ui::ButtonStyle::Primary, theme::Title);
    panel.openButton->keyboardFirst = true;
    // The open button's own caption doubles as the price label, so writing a price replaces the
    // word "Open".
    panel.price = ui::ShrinkToFit(ui::CaptionOf(panel.openButton), 0.6f);
    for (std::size_t i = 0; i < std::size(CasesPanel::OPEN_COUNTS); ++i) {
        const int count = CasesPanel::OPEN_COUNTS[i];
        const float x =
            theme::Margin + openWidth + kCountGap + static_cast<float>(i) * (kCountWidth + kCountGap);
        engine::Button* choice = ui::MakeButton(
            info, "Count" + std::to_string(count), {x, 600, kCountWidth, 160},
            std::string("x").append(std::to_string(count)), ui::ButtonStyle::Secondary, theme::Heading);
        CasesPanel* cases = &panel;
        choice->onClick.AddListener([cases, count] { cases->SetOpenCount(count); });
        // Kept in the order of OPEN_COUNTS, so a button's index here is also the index of its
        // count.
        panel.countButtons.push_back(choice);
    }
    panel._countColor = theme::SurfaceRaised;
    panel._countChosenColor = theme::AccentDark;
    // Read from the finished caption, so it matches whatever colour the Primary style gave it; the
    // button has to exist first.
    panel._priceColor = panel.price->color;
    panel._priceShortColor = theme::Loss;
    // Paid cases only: the advert offer under the open button.
    panel.adButton = ui::MakeButton(info, "AdButton", {theme::Margin, 784, 340, 112}, "\u25B6 Advert",
                                    ui::ButtonStyle::Secondary, theme::Body);
    panel.adInfo = ui::MakeLabel(info, "AdInfo", {412, 784, 620, 112}, "Watch an advert to open it free",
                                 theme::Small, theme::TextSecondary, false, engine::HAlign::Left);
    panel.adInfo->wrap = true;

    // The case's page of the collection book, with what is still missing from this case.
    engine::Button* book =
        ui::MakeButton(info, "CollectionButton", {theme::Margin, 912, 576, theme::TouchMin}, "Collection",
                       ui::ButtonStyle::Secondary, theme::Body);
    panel.collectionCaption = ui::ShrinkToFit(ui::CaptionOf(book), 0.9f);
    CasesPanel* shown = &panel;
    // The case is asked for at the tap, so one button serves whichever case is shown. Without a
    // collection book or a shown case the tap does nothing.
    book->onClick.AddListener([shown, window] {
        if (CollectionBook::Instance && shown->ShownCase())
            CollectionBook::Instance->OpenCase(shown->ShownCase(), window);
    });
    const float gridTop = 912 + theme::TouchMin + theme::Gap;
    GameObject* viewport = ui::MakeObject(info, "Skins", {0, gridTop, 1080, height - gridTop});
    auto* scroll = viewport->AddComponent<engine::ScrollView>();
    panel.caseScroll = scroll;
    panel.caseContent = scroll->content();
    panel.caseWeaponTemplate = MakeCaseSkinTile;
    panel._caseViewWindow = window;
    panel.oddsView = BuildCaseOddsPanel(info, {theme::Margin, gridTop, 984, height - gridTop},
                                        {648, 912, 384, theme::TouchMin}, "Odds and value");

    // Coming back to the window (from a drop, or to another case) brings its info screen back, which an
    // opening hid.
    auto* animator = root->GetComponent<engine::Animator>();
    // The root must already have an Animator with a clip named "Open". That clip is copied, given
    // an event at time 0 and added back under the same name.
    engine::AnimationClip open = *animator->FindClip("Open");
    open.events.push_back({0, [info] { info->SetActive(true); }});
    animator->AddClip(open);
    CasesPanel* cases = &panel;
    // The window is built once but can be opened many times, so the price and the collection
    // caption are refreshed at every opening.
    ui::OnOpen(root, [cases] {
        cases->RefreshPrice();
        cases->RefreshCollection();
    });
    return window;
}
