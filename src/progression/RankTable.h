#pragma once
// RankTable: the rank levels' floors, names and badges from the configuration, read safely by level.
#include <cstddef>
#include <string>
#include <vector>

#include "data/Data.h"
#include "data/ItemAt.h"

namespace rank {

inline constexpr int LAST = 18;      // the rank cap
inline constexpr int OPERATION = 7;  // the rank the operation opens at

// The total experience at which the level begins (0 outside the table).
inline float Floor(int level) {
    const float* floor = ItemAt(Data::Config.RanksMaxExp, level);
    return floor ? *floor : 0;
}
inline const std::string* Name(int level) { return ItemAt(Data::Config.RankNames, level); }
inline const engine::Sprite* Icon(int level) { return ItemAt(Data::Config.RankIcons, level); }

}  // namespace rank
