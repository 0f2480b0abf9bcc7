#pragma once
// ContractViewers: one contract row bound to one owned skin, in the eligible or the selected area.
#include <functional>

#include "data/WeaponSave.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Label.h"

class ContractViewers : public engine::Component {
public:
    engine::Label* weaponName = nullptr;
    engine::Label* skinName = nullptr;
    engine::Image* rarityIcon = nullptr;
    engine::Image* skin = nullptr;
    WeaponSavePtr ws;

    // Set by the row template. The row's button; without one, the button on the row's own object.
    engine::Button* button = nullptr;
    // Optional: the template's own finishing touches (rarity colour and name), run after binding.
    std::function<void(ContractViewers&)> OnBound;

    // The mark in front of a StatTrak skin's weapon name; no blank follows it on this row.
    static constexpr const char* STAT_TRAK_PREFIX = "<size=36>StatTrak</size>";

    // Binds the row to the skin and adds `action` as a click handler, followed by the click sound.
    void InitializeWeapon(WeaponSavePtr weaponSave, std::function<void()> action);
    // Shows the bound skin on the widgets the row has. A long list may give a row its widgets only when
    // it first comes into view, and call this then.
    void ShowSkin();
};
