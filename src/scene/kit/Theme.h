#pragma once
// Theme: the game's palette, type sizes, spacing and rarity look, shared by every screen layout.
#include <string>

#include "data/WeaponRarity.h"
#include "engine/DrawList.h"
#include "ui/RarityLook.h"

namespace theme {

using engine::Color;

inline constexpr Color Background{14, 19, 32, 255};
inline constexpr Color BackgroundDeep{22, 29, 46, 255};
inline constexpr Color Screen{14, 19, 32, 225};  // an area window over the background picture
inline constexpr Color Veil{10, 13, 22, 170};    // over the background picture so text stays readable
inline constexpr Color Cover{8, 10, 18, 245};    // a full-screen panel over everything (the advert)
inline constexpr Color Surface{30, 38, 56, 255};
inline constexpr Color SurfaceRaised{40, 50, 72, 255};
inline constexpr Color Edge{44, 54, 80, 255};
inline constexpr Color Text{242, 244, 248, 255};
inline constexpr Color TextSecondary{154, 165, 189, 255};
inline constexpr Color TextDisabled{90, 99, 120, 255};
inline constexpr Color Accent{245, 184, 46, 255};
inline constexpr Color AccentDark{120, 86, 14, 255};
inline constexpr Color Gain{51, 179, 73, 255};
inline constexpr Color Loss{190, 45, 45, 255};
inline constexpr Color Promo{61, 123, 242, 255};  // the sponsor's band on the advert

// Small is the least a player is asked to read: 12 pixels in the 370 x 656 window of a 1280 x 720 screen.
inline constexpr float Title = 64, Heading = 48, Body = 40, Small = 36;
inline constexpr float Display = 160;  // big changing numbers: a countdown, a multiplier
inline constexpr float Margin = 48, Gap = 24, GroupGap = 48;
inline constexpr float TouchMin = 144, RowMin = 160;
inline constexpr float ActionHeight = 176;  // a screen's main buttons
inline constexpr float HeaderHeight = 176;  // avatar, rank badge, balance
inline constexpr float NavHeight = 200;     // bottom navigation bar

// Every screen marks a rarity with this colour and, beside it, this name (out-of-range rarities from a
// damaged save take the nearest end).
inline Color RarityColor(WeaponRarity rarity) {
    static constexpr Color colors[kRarityCount] = {
        {169, 180, 194, 255}, {111, 168, 220, 255}, {61, 123, 242, 255}, {155, 92, 246, 255},
        {224, 79, 217, 255},  {240, 82, 79, 255},   {242, 182, 50, 255}, {255, 224, 102, 255},
    };
    return colors[RarityLook::Index(rarity)];
}

inline const std::string& RarityName(WeaponRarity rarity) {
    static const std::string names[kRarityCount] = {
        "Common", "Uncommon", "Rare", "Mythical", "Legendary", "Ancient", "Exceedingly Rare", "Immortal"};
    return names[RarityLook::Index(rarity)];
}

// The same colours and names for the controllers that fill skin views (they may not include the scene).
inline const RarityLook& Rarities() {
    static const RarityLook look = [] {
        RarityLook made;
        for (int i = 0; i < kRarityCount; ++i) {
            const auto rarity = static_cast<WeaponRarity>(i);
            made.colors[static_cast<std::size_t>(i)] = RarityColor(rarity);
            made.names[static_cast<std::size_t>(i)] = RarityName(rarity);
        }
        return made;
    }();
    return look;
}

inline Color WithAlpha(Color c, std::uint8_t a) { return {c.r, c.g, c.b, a}; }

}  // namespace theme
