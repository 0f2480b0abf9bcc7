#include "scene/ReelKit.h"

#include <cmath>

#include "cases/RouletteWeaponViewer.h"
#include "cases/StripReel.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"

using engine::GameObject;

namespace reel {

namespace {

GameObject* MakeCell(GameObject* strip) {
    GameObject* cell = GameObject::Create("Cell" + std::to_string(strip->ChildCount()), strip);
    cell->SetSize(CellWidth, CellHeight);
    auto* view = cell->AddComponent<RouletteWeaponViewer>();
    view->_look = &theme::Rarities();
    engine::Image* light = kit::MakePanel(cell, "WinLight", {-28, -28, CellWidth + 56, CellHeight + 56},
                                          theme::WithAlpha(theme::Text, 170), 52);
    auto* animator = light->gameObject()->AddComponent<engine::Animator>();
    engine::AnimationClip swell{"Swell", 0.3f, {}, {}, false};
    swell.tracks.push_back(engine::AnimationTrack::Fade(0, 1, 0, 0.15f));
    animator->entryClip = swell.name;
    animator->AddClip(std::move(swell));
    light->gameObject()->SetActive(false);
    view->_winLight = light;
    // Several strips move at once: a cell is its glow, its skin and a bar and name in the rarity's colour,
    // without the filled card the single strip's larger cells stand on, and glowing from Rare up (the
    // software renderer pays for every pixel it blends).
    view->_rarityFrame =
        kit::MakePanel(cell, "RarityBar", {24, CellHeight - 20, CellWidth - 48, 14}, theme::Edge);
    view->glow = kit::MakeImage(cell, "Glow", {30, 24, CellWidth - 60, 360}, {});
    view->glow->gameObject()->SetAlpha(0.85f);
    view->_glowFrom = WeaponRarity::Rare;
    view->rouletteWeapon = kit::MakeImage(cell, "Skin", {50, 36, CellWidth - 100, 336}, {});
    view->_rarityName = kit::ShrinkToFit(
        kit::MakeLabel(cell, "RarityName", {20, 388, CellWidth - 40, 96}, "", 72, theme::Text, true));
    // The reels run past too fast to read; the bar's colour speaks, and the drop list names the rarity.
    view->_rarityName->decoration = true;
    return cell;
}

}  // namespace

Band MakeBand(GameObject* parent, const std::string& name, bool vertical) {
    Band made;
    made.band = kit::MakePanel(parent, name, {0, 0, 100, 100}, theme::Surface)->gameObject();
    made.view = GameObject::Create("StripView", made.band);
    made.strip = GameObject::Create("Strip", made.view);
    made.reel = made.band->AddComponent<StripReel>();
    made.reel->strip = made.strip;
    made.reel->cellTemplate = MakeCell;
    made.reel->vertical = vertical;
    made.reel->spacing = vertical ? CellHeight + 40 : CellWidth + 30;
    made.band->SetActive(false);
    return made;
}

void Fit(Band& band, kit::Box box, float scale) {
    kit::Place(band.band, box);
    band.view->SetLocalPosition(0, 0);
    band.view->SetScale(scale);
    band.view->SetSize(box.w / scale, box.h / scale);
    band.strip->SetSize(band.view->Size());
    // Enough cells to cover the band wherever the strip stands, and no more: each is paid for when drawn.
    const float along = band.reel->vertical ? box.h : box.w;
    band.reel->cellsInView = static_cast<int>(std::ceil(along / (band.reel->spacing * scale))) + 2;
    // A band refitted mid-strip keeps its cells; only a longer band needs more of them, made at the next run.
    while (band.strip->ChildCount() > 0 && band.strip->ChildCount() < band.reel->cellsInView)
        MakeCell(band.strip);
    band.band->SetActive(true);
}

}  // namespace reel
