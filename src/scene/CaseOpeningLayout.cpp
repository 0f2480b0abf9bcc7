#include "scene/CaseOpeningLayout.h"

#include <cmath>
#include <numbers>

#include "cases/CaseOpen.h"
#include "cases/RouletteWeaponViewer.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "scene/kit/Kit.h"
#include "ui/AudioManager.h"

using engine::GameObject;
using kit::Box;

namespace {

// The strip is drawn at 0.6 of its units, so about three of the 630-unit cells show at once.
constexpr float kStripScale = 0.6f;
constexpr float kBandTop = 940, kBandHeight = 400;
constexpr float kMarkerX = kit::CanvasWidth / 2;
constexpr float kCellWidth = 600, kCellHeight = 500;
// Strip units of the first cell's centre: it starts near the left edge of the screen.
constexpr float kFirstCellX = (150 - kMarkerX) / kStripScale;
constexpr int kBurstPieces = 16;
constexpr float kBurstReach = 520, kPiece = 36;

// Plays `clip` from its start every time obj is shown.
void PlayOnShow(GameObject* obj, engine::AnimationClip clip) {
    auto* animator = obj->AddComponent<engine::Animator>();
    animator->entryClip = clip.name;
    animator->AddClip(std::move(clip));
}

// The winner's light: it swells in around the cell and stays while the drop view blooms.
engine::Image* MakeWinLight(GameObject* cell) {
    engine::Image* light = kit::MakePanel(cell, "WinLight", {-28, -28, kCellWidth + 56, kCellHeight + 56},
                                          theme::WithAlpha(theme::Text, 170), 52);
    engine::AnimationClip swell{"Swell", 0.3f, {}, {}, false};
    swell.tracks.push_back(engine::AnimationTrack::Fade(0, 1, 0, 0.15f));
    swell.tracks.push_back(engine::AnimationTrack::ScaleTo(0.9f, 1.0f, 0, 0.3f, engine::Ease::OutCubic));
    PlayOnShow(light->gameObject(), swell);
    light->gameObject()->SetActive(false);
    return light;
}

// Pieces flying out from the winner's centre; the rarer the drop, the more of them fly.
GameObject* MakeWinBurst(GameObject* cell) {
    GameObject* burst = kit::MakeObject(cell, "WinBurst", {0, 0, kCellWidth, kCellHeight});
    for (int i = 0; i < kBurstPieces; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * (i + 0.5f * (i % 2)) / kBurstPieces;
        const float reach = kBurstReach * (i % 2 ? 0.7f : 1.0f);
        engine::Image* piece = kit::MakePanel(
            burst, "Piece" + std::to_string(i),
            {(kCellWidth - kPiece) / 2, (kCellHeight - kPiece) / 2, kPiece, kPiece}, theme::Text, kPiece / 2);
        engine::AnimationClip fly{"Fly", 0.8f, {}, {}, true};
        fly.tracks.push_back(engine::AnimationTrack::Slide(
            {0, 0}, {reach * std::cos(angle), reach * std::sin(angle)}, 0, 0.8f, engine::Ease::OutCubic));
        fly.tracks.push_back(engine::AnimationTrack::Fade(1, 0, 0.3f, 0.5f));
        fly.tracks.push_back(engine::AnimationTrack::ScaleTo(1.2f, 0.4f, 0, 0.8f));
        PlayOnShow(piece->gameObject(), fly);
    }
    burst->SetActive(false);
    return burst;
}

GameObject* MakeCell(GameObject* strip) {
    const int index = strip->ChildCount();
    GameObject* cell = GameObject::Create("Cell" + std::to_string(index), strip);
    cell->SetSize(kCellWidth, kCellHeight);
    cell->SetLocalPosition(kFirstCellX + index * CaseOpen::CELL_SPACING, 0);
    // Slightly wider than the spacing: the marker's ray always lands on a cell, never in a gap.
    cell->AddComponent<engine::BoxCollider>()->size = {CaseOpen::CELL_SPACING + 2, kCellHeight};

    auto* view = cell->AddComponent<RouletteWeaponViewer>();
    view->_look = &theme::Rarities();
    view->_winLight = MakeWinLight(cell);
    view->_rarityFrame = kit::MakePanel(cell, "Frame", {0, 0, kCellWidth, kCellHeight}, theme::Edge, 30);
    // Whole canvas pixels at the strip's scale, so the frame's ring stays even.
    kit::MakePanel(cell, "Face", {10, 10, kCellWidth - 20, kCellHeight - 20}, theme::BackgroundDeep, 20);
    view->glow = kit::MakeImage(cell, "Glow", {30, 24, kCellWidth - 60, 360}, {});
    view->glow->gameObject()->SetAlpha(0.85f);
    view->rouletteWeapon = kit::MakeImage(cell, "Skin", {50, 36, kCellWidth - 100, 336}, {});
    view->rarity = kit::MakeImage(cell, "Rarity", {28, 28, 80, 80}, {});
    view->_rarityName = kit::ShrinkToFit(kit::MakeLabel(cell, "RarityName", {20, 396, kCellWidth - 40, 80},
                                                        "", theme::Heading, theme::Text, true));
    // The reel runs past too fast to read; its colour and badge speak, and the drop view names the rarity.
    view->_rarityName->decoration = true;
    view->_winBurst = MakeWinBurst(cell);
    return cell;
}

}  // namespace

void BuildOpeningPanel(SceneContext& ctx, CaseOpen& opener) {
    GameObject* panel =
        kit::MakePanel(ctx.overlay, "CaseOpenPanel", kit::FullCanvas, theme::Background)->gameObject();
    panel->blocksInput = true;  // nothing below may be tapped while the strip runs
    opener.openPanel = panel;

    // The case being opened, in a soft spotlight above the strip.
    kit::MakePanel(panel, "Spotlight", {240, kBandTop - 540, 600, 440}, theme::BackgroundDeep, 225);
    opener.bgCaseImage = kit::MakeImage(panel, "CaseBackground", {290, kBandTop - 510, 500, 375}, {});
    ctx.moneyTexts.push_back(
        kit::ShrinkToFit(kit::MakeLabel(panel, "Balance", {theme::Margin, 48, kit::ContentWidth, 80}, "",
                                        theme::Heading, theme::Accent, true, engine::HAlign::Right)));
    // Clear of the marker's cap, which rises 54 units above the band.
    kit::MakeLabel(panel, "Caption", {theme::Margin, kBandTop - 150, kit::ContentWidth, 70}, "Opening...",
                   theme::Heading, theme::TextSecondary, true);

    GameObject* strip = kit::MakeStripBand(panel, kBandTop, kBandHeight, kStripScale, theme::Surface);
    GameObject* band = strip->Parent()->Parent();
    opener.parent = strip;
    opener.cellTemplate = MakeCell;

    // The rarest drops flash the band once in their colour.
    engine::Image* flash = kit::MakePanel(band, "WinFlash", {0, 0, kit::CanvasWidth, kBandHeight},
                                          theme::WithAlpha(theme::Text, 120));
    engine::AnimationClip flashClip{"Flash", 0.5f, {}, {}, true};
    flashClip.tracks.push_back(engine::AnimationTrack::Fade(0, 1, 0, 0.12f));
    flashClip.tracks.push_back(engine::AnimationTrack::Fade(1, 0, 0.12f, 0.38f, engine::Ease::InQuad));
    PlayOnShow(flash->gameObject(), flashClip);
    flash->gameObject()->SetActive(false);
    opener._winFlash = flash;
    opener._look = &theme::Rarities();
    // A tap on the moving strip hurries it to its end.
    kit::MakeButton(panel, "SkipButton", {0, kBandTop, kit::CanvasWidth, kBandHeight}, "",
                    kit::ButtonStyle::Ghost)
        ->onClick.AddListener([&opener] { opener.SkipToEnd(); });

    // The gold marker over the strip, with a soft halo, and the ray's origin at its centre.
    const float markerTop = kBandTop - 30, markerHeight = kBandHeight + 60;
    kit::MakePanel(panel, "MarkerHalo", {kMarkerX - 14, markerTop, 28, markerHeight},
                   theme::WithAlpha(theme::Accent, 70), 14);
    opener.line = kit::MakePanel(panel, "Line", {kMarkerX - 4, markerTop, 8, markerHeight}, theme::Accent, 4)
                      ->gameObject();
    kit::MakePanel(panel, "MarkerTop", {kMarkerX - 24, markerTop - 24, 48, 24}, theme::Accent, 8);
    kit::MakePanel(panel, "MarkerBottom", {kMarkerX - 24, markerTop + markerHeight, 48, 24}, theme::Accent,
                   8);
    opener.leftSide = kit::MakeObject(panel, "LeftSide", {0, kBandTop, 2, kBandHeight});
    GameObject* checker =
        kit::MakeObject(panel, "TickChecker", {kMarkerX - 2, kBandTop + kBandHeight / 2 - 2, 4, 4});
    if (AudioManager::Instance) {
        AudioManager::Instance->_caseOpenChecker = checker;
        AudioManager::Instance->_caseStrip = &opener;
    }

    kit::MakeLabel(panel, "Hint", {theme::Margin, kBandTop + kBandHeight + 70, kit::ContentWidth, 60},
                   "The skin that stops under the gold line is yours", theme::Small, theme::TextSecondary);
    kit::MakeLabel(panel, "SkipHint", {theme::Margin, kBandTop + kBandHeight + 140, kit::ContentWidth, 60},
                   "Tap the strip or press Space to skip", theme::Small, theme::TextDisabled);

    panel->SetActive(false);
}
