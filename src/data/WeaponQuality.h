#pragma once
// WeaponQuality: the wear grade of an owned skin; its value also picks the price band of a new instance.
#include <cstdint>
#include <string>

enum class WeaponQuality : std::int32_t {
    BattleScarred = 0,
    WellWorn = 1,
    FieldTested = 2,
    MinimalWear = 3,
    FactoryNew = 4,
};

inline constexpr int kQualityCount = 5;

// The enumerator name, which is also the text shown to the player.
inline std::string QualityName(WeaponQuality quality) {
    switch (quality) {
        case WeaponQuality::BattleScarred:
            return "BattleScarred";
        case WeaponQuality::WellWorn:
            return "WellWorn";
        case WeaponQuality::FieldTested:
            return "FieldTested";
        case WeaponQuality::MinimalWear:
            return "MinimalWear";
        case WeaponQuality::FactoryNew:
            return "FactoryNew";
    }
    return std::to_string(static_cast<int>(quality));
}
