/*
 * Dresses a strip cell for the skin it currently stands for and lights it up if it wins.
 * InitializeWeapon runs again when a cell is reused and puts out any earlier win effect; ShowWin
 * then works from the skin stored there.
 */
#include "cases/RouletteWeaponViewer.h"

#include <algorithm>

#include "data/Data.h"
#include "engine/GameObject.h"
#include "ui/RarityLook.h"

void RouletteWeaponViewer::InitializeWeapon(const WeaponPtr& weapon, Case* cs) {
    RouletteWeapon = weapon;
    CurrentCase = cs;
    if (_winLight) _winLight->gameObject()->SetActive(false);
    if (_winBurst) _winBurst->SetActive(false);
    // A null skin is stored but the old pictures stay; the caller can then see that the cell needs
    // filling.
    if (!weapon) return;
    if (glow) {
        glow->sprite = RarityLook::PictureOf(Data::Config.Glows, weapon->Rarity);
        glow->gameObject()->SetActive(weapon->Rarity >= _glowFrom);
    }
    if (rarity) rarity->sprite = RarityLook::PictureOf(Data::Config.RarityIcons, weapon->Rarity);
    if (rouletteWeapon) rouletteWeapon->sprite = weapon->SkinSprite;
    if (!_look) return;
    if (_rarityFrame) _look->Tint(_rarityFrame->color, weapon->Rarity);
    if (_rarityName) {
        _rarityName->SetText(_look->NameOf(weapon->Rarity));
        _look->Tint(_rarityName->color, weapon->Rarity);
    }
}

int RouletteWeaponViewer::BurstPieces(WeaponRarity rarity, int total) {
    // Both ends count as steps. If Immortal lay three above BURST_RARITY, steps would be 4, and 12
    // pieces would show as 3, 6, 9 and 12.
    const int steps = static_cast<int>(WeaponRarity::Immortal) - static_cast<int>(BURST_RARITY) + 1;
    const int step = RarityLook::Index(rarity) - static_cast<int>(BURST_RARITY) + 1;
    if (step <= 0 || total <= 0) return 0;
    // Integer division can give 0, as with 3 * 1 / 4; the minimum still shows one piece.
    return std::max(1, total * step / steps);
}

void RouletteWeaponViewer::ShowWin() {
    if (!RouletteWeapon) return;
    const WeaponRarity rarity = RouletteWeapon->Rarity;
    if (_winLight) {
        if (_look) _look->Tint(_winLight->color, rarity);
        _winLight->gameObject()->SetActive(true);
    }
    if (!_winBurst) return;
    const int shown = BurstPieces(rarity, _winBurst->ChildCount());
    for (int i = 0; i < _winBurst->ChildCount(); ++i) {
        engine::GameObject* piece = _winBurst->GetChild(i);
        piece->SetActive(i < shown);
        if (auto* image = piece->GetComponent<engine::Image>(); image && _look)
            _look->Tint(image->color, rarity);
    }
    _winBurst->SetActive(shown > 0);
}
