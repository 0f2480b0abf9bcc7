#pragma once
// RouletteWeaponViewer: the view of one cell of the case strip: the skin on its rarity glow and badge.
#include "data/Case.h"
#include "data/Weapon.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Label.h"

struct RarityLook;

class RouletteWeaponViewer : public engine::Component {
public:
    engine::Image* glow = nullptr;
    engine::Image* rarity = nullptr;
    engine::Image* rouletteWeapon = nullptr;
    WeaponPtr RouletteWeapon;
    Case* CurrentCase = nullptr;

    // Optional, set by the layout: the cell's frame takes the rarity's colour, the label its name.
    engine::Image* _rarityFrame = nullptr;
    engine::Label* _rarityName = nullptr;
    const RarityLook* _look = nullptr;

    void InitializeWeapon(const WeaponPtr& weapon, Case* cs);
};
