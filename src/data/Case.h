#pragma once
// Case: one openable case of the catalogue with its skins in authoring order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Weapon.h"
#include "engine/AssetRef.h"

class Case {
public:
    ::Weapon Weapon;  // staging record of AddWeapon; the game never reads it
    std::string CollectionName;
    engine::Sprite CollectionIcon;
    std::string CaseName;
    float CasePrice = 0;  // 0 or less: a free case
    engine::Sprite CaseSprite;
    std::int32_t Id = 0;  // hash prefix of the skins outside the "Cases" folder
    // Shared records: sorting the case reorders references, so every table keeps the same skins.
    std::vector<WeaponPtr> Weapons;

    // Authoring aid: puts the staging Weapon in front of Weapons and clears the staging record.
    void AddWeapon();
};
