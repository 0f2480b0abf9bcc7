/*
 * Holds the shared look as compile-time constants, plus two small colour helpers. The values are
 * inline, so each source file that includes this header uses the same definitions. Layouts add the
 * spacing values together to place things, so changing one shifts every position computed from it.
 */
#pragma once
// Theme: the game's palette, type sizes and spacing, shared by every screen layout.
#include "data/WeaponRarity.h"
#include "engine/DrawList.h"

namespace theme {

using engine::Color;

inline constexpr Color Background{14, 19, 32, 255};
inline constexpr Color BackgroundDeep{22, 29, 46, 255};
inline constexpr Color Veil{10, 13, 22, 170};  // over the background picture so text stays readable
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

inline constexpr float Title = 64, Heading = 48, Body = 40, Small = 30, Tiny = 24;
inline constexpr float Margin = 48, Gap = 24, GroupGap = 48;
inline constexpr float TouchMin = 144, RowMin = 160;
inline constexpr float HeaderHeight = 176;  // avatar, rank badge, balance
inline constexpr float NavHeight = 200;     // bottom navigation bar

// The table is indexed by the rarity's numeric value, and values outside 0 to 7 are clamped: -1
// gives the first colour, 9 the last. When a rarity is added, extend the table and both sevens
// together.
inline Color RarityColor(WeaponRarity rarity) {
    static constexpr Color colors[] = {
        {169, 180, 194, 255}, {111, 168, 220, 255}, {61, 123, 242, 255}, {155, 92, 246, 255},
        {224, 79, 217, 255},  {240, 82, 79, 255},   {242, 182, 50, 255}, {255, 224, 102, 255},
    };
    const int index = static_cast<int>(rarity);
    return colors[index < 0 ? 0 : (index > 7 ? 7 : index)];
}

inline Color WithAlpha(Color c, std::uint8_t a) { return {c.r, c.g, c.b, a}; }

}  // namespace theme
