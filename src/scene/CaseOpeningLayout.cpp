#include "scene/CaseOpeningLayout.h"

#include "cases/CaseOpen.h"
#include "cases/RouletteWeaponViewer.h"
#include "engine/BoxCollider.h"
#include "scene/UiKit.h"
#include "ui/AudioManager.h"

using engine::GameObject;
using ui::Box;

namespace {

// The strip is drawn at 0.6 of its units, so about three of the 630-unit cells show at once.
constexpr float kStripScale = 0.6f;
constexpr float kBandTop = 940, kBandHeight = 400;
constexpr float kMarkerX = 540;
constexpr float kCellWidth = 600, kCellHeight = 500;
// Strip units of the first cell's centre: it starts near the left edge of the screen.
constexpr float kFirstCellX = (150 - kMarkerX) / kStripScale;

GameObject* MakeCell(GameObject* strip) {
    const int index = strip->ChildCount();
    GameObject* cell = GameObject::Create("Cell" + std::to_string(index), strip);
    cell->SetSize(kCellWidth, kCellHeight);
    cell->SetLocalPosition(kFirstCellX + index * CaseOpen::CELL_SPACING, 0);
    // Slightly wider than the spacing: the marker's ray always lands on a cell, never in a gap.
    cell->AddComponent<engine::BoxCollider>()->size = {CaseOpen::CELL_SPACING + 2, kCellHeight};

    auto* view = cell->AddComponent<RouletteWeaponViewer>();
    view->_look = &theme::Rarities();
    view->_rarityFrame = ui::MakePanel(cell, "Frame", {0, 0, kCellWidth, kCellHeight}, theme::Edge, 30);
    // Whole canvas pixels at the strip's scale, so the frame's ring stays even.
    ui::MakePanel(cell, "Face", {10, 10, kCellWidth - 20, kCellHeight - 20}, theme::BackgroundDeep, 20);
    view->glow = ui::MakeImage(cell, "Glow", {30, 24, kCellWidth - 60, 360}, {});
    view->glow->gameObject()->SetAlpha(0.85f);
    view->rouletteWeapon = ui::MakeImage(cell, "Skin", {50, 36, kCellWidth - 100, 336}, {});
    view->rarity = ui::MakeImage(cell, "Rarity", {28, 28, 80, 80}, {});
    view->_rarityName = ui::MakeLabel(cell, "RarityName", {20, 396, kCellWidth - 40, 80}, "", theme::Heading,
                                      theme::Text, true);
    return cell;
}

}  // namespace

void BuildOpeningPanel(SceneContext& ctx, CaseOpen& opener) {
    GameObject* panel =
        ui::MakePanel(ctx.overlay, "CaseOpenPanel", {0, 0, 1080, 1920}, theme::Background)->gameObject();
    panel->blocksInput = true;  // nothing below may be tapped while the strip runs
    opener.openPanel = panel;

    // The case being opened, in a soft spotlight above the strip.
    ui::MakePanel(panel, "Spotlight", {240, kBandTop - 540, 600, 440}, theme::BackgroundDeep, 225);
    opener.bgCaseImage = ui::MakeImage(panel, "CaseBackground", {290, kBandTop - 510, 500, 375}, {});
    ctx.moneyTexts.push_back(ui::MakeLabel(panel, "Balance", {theme::Margin, 48, 984, 80}, "", theme::Heading,
                                           theme::Accent, true, engine::HAlign::Right));
    ui::MakeLabel(panel, "Caption", {theme::Margin, kBandTop - 96, 984, 70}, "Opening...", theme::Heading,
                  theme::TextSecondary, true);

    GameObject* band =
        ui::MakePanel(panel, "Band", {0, kBandTop, 1080, kBandHeight}, theme::Surface)->gameObject();
    ui::MakePanel(band, "TopEdge", {0, 0, 1080, 4}, theme::Edge);
    ui::MakePanel(band, "BottomEdge", {0, kBandHeight - 4, 1080, 4}, theme::Edge);
    GameObject* view = GameObject::Create("StripView", band);
    view->SetSize(1080 / kStripScale, kBandHeight / kStripScale);
    view->SetScale(kStripScale);
    GameObject* strip = GameObject::Create("Strip", view);
    strip->SetSize(view->Size());
    opener.parent = strip;
    opener.cellTemplate = MakeCell;

    // The gold marker over the strip, with a soft halo, and the ray's origin at its centre.
    const float markerTop = kBandTop - 30, markerHeight = kBandHeight + 60;
    ui::MakePanel(panel, "MarkerHalo", {kMarkerX - 14, markerTop, 28, markerHeight},
                  theme::WithAlpha(theme::Accent, 70), 14);
    opener.line = ui::MakePanel(panel, "Line", {kMarkerX - 4, markerTop, 8, markerHeight}, theme::Accent, 4)
                      ->gameObject();
    ui::MakePanel(panel, "MarkerTop", {kMarkerX - 24, markerTop - 24, 48, 24}, theme::Accent, 8);
    ui::MakePanel(panel, "MarkerBottom", {kMarkerX - 24, markerTop + markerHeight, 48, 24}, theme::Accent, 8);
    opener.leftSide = ui::MakeObject(panel, "LeftSide", {0, kBandTop, 2, kBandHeight});
    GameObject* checker =
        ui::MakeObject(panel, "TickChecker", {kMarkerX - 2, kBandTop + kBandHeight / 2 - 2, 4, 4});
    if (AudioManager::Instance) {
        AudioManager::Instance->_caseOpenChecker = checker;
        AudioManager::Instance->_caseStrip = &opener;
    }

    ui::MakeLabel(panel, "Hint", {theme::Margin, kBandTop + kBandHeight + 70, 984, 60},
                  "The skin that stops under the gold line is yours", theme::Small, theme::TextSecondary);

    panel->SetActive(false);
}
