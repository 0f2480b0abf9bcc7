#pragma once
// RarityLook: the colour, name and badge with which every skin view marks a rarity; the theme fills it.
#include <array>
#include <string>
#include <vector>

#include "data/WeaponRarity.h"
#include "engine/AssetRef.h"
#include "engine/DrawList.h"

struct RarityLook {
    std::array<engine::Color, kRarityCount> colors{};
    std::array<std::string, kRarityCount> names{};

    // Out-of-range rarities (from a damaged save) take the nearest end of the table.
    static int Index(WeaponRarity rarity) {
        const int index = static_cast<int>(rarity);
        return index < 0 ? 0 : (index >= kRarityCount ? kRarityCount - 1 : index);
    }
    // The rarity's entry of a per-rarity picture table of the configuration; none past its end.
    static engine::Sprite PictureOf(const std::vector<engine::Sprite>& table, WeaponRarity rarity) {
        const auto index = static_cast<std::size_t>(Index(rarity));
        return index < table.size() ? table[index] : engine::Sprite{};
    }
    engine::Color ColorOf(WeaponRarity rarity) const { return colors[Index(rarity)]; }
    const std::string& NameOf(WeaponRarity rarity) const { return names[Index(rarity)]; }
    // Gives the colour the rarity's hue and keeps its alpha, so a faint glow stays faint.
    void Tint(engine::Color& color, WeaponRarity rarity) const {
        const engine::Color hue = ColorOf(rarity);
        color = {hue.r, hue.g, hue.b, color.a};
    }
};
