#pragma once
// CaseWeaponViewer: the view of one skin on a case's info screen, with its check mark once received.
#include "data/Weapon.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Label.h"

struct RarityLook;

class CaseWeaponViewer : public engine::Component {
public:
    engine::Image* _weaponIcon = nullptr;
    engine::Image* _rarityIcon = nullptr;
    engine::Image* _checkmark = nullptr;
    engine::Label* _weaponName = nullptr;
    engine::Label* _skinName = nullptr;
    WeaponPtr _weapon;
    // Optional, set by the layout: the tile's frame in the rarity's colour, the rarity's name beside it.
    engine::Image* _rarityFrame = nullptr;
    engine::Label* _rarityName = nullptr;
    const RarityLook* _look = nullptr;

    void InitializeCaseWeapon(const WeaponPtr& caseWeapon);
    // Shown exactly when the skin's Id is among the collected ones.
    void SetCheckmark();
};
