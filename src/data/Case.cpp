/*
 * Rebuilds the skin list with a copy of the staging record first; existing shared records are
 * kept.
 */
#include "data/Case.h"

void Case::AddWeapon() {
    std::vector<WeaponPtr> grown;
    grown.reserve(Weapons.size() + 1);
    grown.push_back(std::make_shared<::Weapon>(Weapon));
    grown.insert(grown.end(), Weapons.begin(), Weapons.end());
    Weapons = std::move(grown);
    Weapon = ::Weapon{};
}
