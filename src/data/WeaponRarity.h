#pragma once
// WeaponRarity: the rarity class of a skin; its value indexes every per-rarity array of Config.
#include <cstdint>

enum class WeaponRarity : std::int32_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Mythically = 3,
    Legendary = 4,
    Ancient = 5,
    ExceedinglyRare = 6,
    Immortal = 7,
};

inline constexpr int kRarityCount = 8;
