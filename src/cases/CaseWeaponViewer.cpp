/*
 * Fills one skin tile from a weapon and keeps that weapon, so the check mark can be refreshed
 * later without filling the tile again. Widgets that are not set are skipped, but the weapon
 * itself must not be null.
 */
#include "cases/CaseWeaponViewer.h"

#include <algorithm>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "ui/RarityLook.h"

void CaseWeaponViewer::InitializeCaseWeapon(const WeaponPtr& caseWeapon) {
    _weapon = caseWeapon;
    if (_weaponName) _weaponName->SetText(caseWeapon->WeaponName);
    if (_skinName) _skinName->SetText(caseWeapon->SkinName);
    if (_weaponIcon) _weaponIcon->sprite = caseWeapon->SkinSprite;
    if (_rarityIcon)
        _rarityIcon->sprite = RarityLook::PictureOf(Data::Config.RarityIcons, caseWeapon->Rarity);
    if (_look) {
        if (_rarityFrame) _look->Tint(_rarityFrame->color, caseWeapon->Rarity);
        if (_rarityName) {
            _rarityName->SetText(_look->NameOf(caseWeapon->Rarity));
            _look->Tint(_rarityName->color, caseWeapon->Rarity);
        }
    }
    // Needs _weapon, set above.
    SetCheckmark();
}

// Compares by Id with the player's collected list; CasesPanel calls it again after a drop.
void CaseWeaponViewer::SetCheckmark() {
    if (!_checkmark || !_weapon) return;
    const auto& collected = PlayerData::Save.CollectorWeapons;
    _checkmark->gameObject()->SetActive(std::find(collected.begin(), collected.end(), _weapon->Id) !=
                                        collected.end());
}
