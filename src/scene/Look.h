/*
 * Gathers plain compile-time constants that are read straight from the type, so there is no
 * instance to create and no state to keep in step; colours carry red, green, blue and alpha,
 * lengths are floats.
 */
#pragma once
// Look: the palette, type sizes and spacing every screen is drawn with.
#include "engine/DrawList.h"

struct Look {
    static constexpr engine::Color Background{14, 19, 32, 255};
    static constexpr engine::Color Surface{30, 38, 56, 255};
    static constexpr engine::Color SurfacePressed{40, 50, 72, 255};
    static constexpr engine::Color Edge{44, 54, 80, 255};
    static constexpr engine::Color Text{242, 244, 248, 255};
    static constexpr engine::Color TextSecondary{154, 165, 189, 255};
    static constexpr engine::Color TextDisabled{90, 99, 120, 255};
    static constexpr engine::Color Accent{245, 184, 46, 255};
    static constexpr engine::Color Gain{51, 179, 73, 255};
    static constexpr engine::Color Loss{190, 45, 45, 255};
    // The one colour here that is not opaque: alpha 150 of 255 covers about 59 percent, so what
    // lies beneath still shows through.
    static constexpr engine::Color Veil{8, 10, 18, 150};

    // Common to Immortal.
    static constexpr engine::Color Rarity[8] = {{169, 180, 194, 255}, {111, 168, 220, 255}, {61, 123, 242, 255},
                                                {155, 92, 246, 255},  {224, 79, 217, 255},  {240, 82, 79, 255},
                                                {242, 182, 50, 255},  {255, 224, 102, 255}};
    // Runs parallel to Rarity: one index picks both, so index 2 is the blue {61, 123, 242} and
    // "Rare"; reorder or extend the two together.
    static constexpr const char* RarityName[8] = {"Common",  "Uncommon", "Rare",            "Mythically",
                                                  "Legendary", "Ancient", "ExceedinglyRare", "Immortal"};

    static constexpr float Title = 64, Heading = 48, Body = 40, Small = 30, Tiny = 24;
    static constexpr float Margin = 48, Gap = 24, GroupGap = 48;
    static constexpr float Touch = 144, RowHeight = 160, Corner = 24;
};
