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
    // Optional, hidden until the cell wins: a light around it, and a burst of pieces (Images) of which
    // the rarer drops show more.
    engine::Image* _winLight = nullptr;
    engine::GameObject* _winBurst = nullptr;
    static constexpr WeaponRarity BURST_RARITY = WeaponRarity::Mythically;
    // Optional: the glow shows from this rarity up.
    WeaponRarity _glowFrom = WeaponRarity::Common;

    void InitializeWeapon(const WeaponPtr& weapon, Case* cs);
    // The cell under the marker when the strip stopped: lit in its rarity's colour, and from
    // BURST_RARITY up a burst, larger the rarer the skin.
    void ShowWin();
    // How many of `total` burst pieces a rarity shows (none below BURST_RARITY, all at the top).
    static int BurstPieces(WeaponRarity rarity, int total);
};
