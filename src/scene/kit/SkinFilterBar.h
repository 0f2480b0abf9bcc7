#pragma once
// SkinFilterBar: the search field and the rarity chips over a list of skins (the inventory and the
// upgrader's picker): "SearchBox/Search" and "Chips/Chip<rarity>" under the parent.
#include <functional>
#include <string>

#include "data/WeaponRarity.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "scene/kit/Theme.h"

namespace kit {

struct SkinFilterBarHooks {
    std::function<void(const std::string& typed)> onQuery;  // every change of the field
    std::function<void(WeaponRarity)> onChip;               // a chip's tap, before its look follows
    std::function<bool(WeaponRarity)> isChosen;             // a chip's state after the tap
    engine::Color face = theme::Surface;                    // the field's and idle chips' colour
};

inline constexpr float kSkinSearchHeight = 128, kSkinChipHeight = 88;
// The bar's height: the field, a gap, two rows of chips.
float SkinFilterBarHeight();

// The bar at (x, top), `width` wide; returns the field.
engine::InputField* BuildSkinFilterBar(engine::GameObject* parent, float x, float top, float width,
                                       SkinFilterBarHooks hooks);

}  // namespace kit
