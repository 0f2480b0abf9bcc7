/*
 * Builds owned skins around a skin record, substituting an empty one for null, and ranks them with
 * rarity ahead of price.
 */
#include "data/WeaponSave.h"

WeaponSave::WeaponSave() : Weapon(std::make_shared<::Weapon>()) {}

// Weapon is declared before Id and CollectionName, so it is already set when their initialisers
// read through it.
WeaponSave::WeaponSave(WeaponPtr wp)
    : Weapon(wp ? std::move(wp) : std::make_shared<::Weapon>()),
      Id(Weapon->Id),
      CollectionName(Weapon->CollectionName) {}

WeaponSave::WeaponSave(std::string id) : Weapon(std::make_shared<::Weapon>()), Id(std::move(id)) {}

int WeaponSave::CompareTo(const WeaponSave& other) const {
    const float ap = Price, bp = other.Price;
    const auto ar = static_cast<int>(Weapon->Rarity), br = static_cast<int>(other.Weapon->Rarity);
    if (ap > bp && ar >= br) return 1;
    if (ap < bp && ar > br) return 1;
    if (ap == bp) return 0;
    return ar <= br ? -1 : 0;
}
