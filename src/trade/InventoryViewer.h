#pragma once
// InventoryViewer: one inventory row bound to one owned skin (also the row of the upgrader's pickers).
#include <functional>

#include "data/WeaponSave.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Label.h"

class InventoryViewer : public engine::Component {
public:
    engine::Image* rarity = nullptr;
    engine::Image* skin = nullptr;
    engine::Label* weaponName = nullptr;
    engine::Label* skinName = nullptr;
    WeaponSavePtr ws;

    // Set by the row template. The row's button; without one, the button on the row's own object.
    engine::Button* button = nullptr;
    // Optional: the price as "{0} $".
    engine::Label* price = nullptr;
    // Optional: the template's own finishing touches (colours, rarity caption), run after ShowSkin.
    std::function<void(InventoryViewer&)> OnSkinShown;

    // The mark in front of a StatTrak skin's weapon name.
    static constexpr const char* STAT_TRAK_PREFIX = "StatTrak ";

    // Binds the row to the skin and adds `action` as a click handler of its button, followed by the
    // inspect sound.
    void InitializeWeapon(WeaponSavePtr weaponSave, std::function<void()> action);
    // Shows the bound skin on the widgets the row has. A long list may give a row its widgets only when
    // it first comes into view, and call this then.
    void ShowSkin();
};
