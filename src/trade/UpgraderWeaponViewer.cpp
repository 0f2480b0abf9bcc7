/*
 * Fills whichever widgets are set from one saved skin, then hands the skin to OnShown, which runs
 * last and so can override them.
 */
#include "trade/UpgraderWeaponViewer.h"

#include "data/Data.h"
#include "data/NumberText.h"

void UpgraderWeaponViewer::Initialize(const WeaponSavePtr& weapon) {
    // A null skin leaves the previous one on display and skips OnShown.
    if (!weapon) return;
    if (_weaponIcon) {
        const auto found = Data::WeaponsSprites.find(weapon->Id);
        _weaponIcon->sprite =
            found != Data::WeaponsSprites.end() ? found->second : weapon->Weapon->SkinSprite;
    }
    if (_weaponName) _weaponName->SetText(weapon->Weapon->WeaponName);
    if (_skinName) _skinName->SetText(weapon->Weapon->SkinName);
    if (_skinPrice) _skinPrice->SetText(NumberText::Format(weapon->Price) + "$");
    if (OnShown) OnShown(*weapon);
}
