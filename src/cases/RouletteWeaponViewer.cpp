#include "cases/RouletteWeaponViewer.h"

#include "data/Data.h"
#include "ui/RarityLook.h"

void RouletteWeaponViewer::InitializeWeapon(const WeaponPtr& weapon, Case* cs) {
    RouletteWeapon = weapon;
    CurrentCase = cs;
    if (!weapon) return;
    if (glow) glow->sprite = RarityLook::PictureOf(Data::Config.Glows, weapon->Rarity);
    if (rarity) rarity->sprite = RarityLook::PictureOf(Data::Config.RarityIcons, weapon->Rarity);
    if (rouletteWeapon) rouletteWeapon->sprite = weapon->SkinSprite;
    if (!_look) return;
    if (_rarityFrame) _look->Tint(_rarityFrame->color, weapon->Rarity);
    if (_rarityName) {
        _rarityName->SetText(_look->NameOf(weapon->Rarity));
        _look->Tint(_rarityName->color, weapon->Rarity);
    }
}
