#pragma once
// RankTable: the rank levels' floors, names and badges from the configuration, read safely by level.
#include <cstddef>
#include <string>
#include <vector>

#include "data/Data.h"

namespace rank {

inline constexpr int LAST = 18;  // the rank cap

namespace detail {
template <class T>
const T* At(const std::vector<T>& list, int level) {
    return level >= 0 && static_cast<std::size_t>(level) < list.size()
               ? &list[static_cast<std::size_t>(level)]
               : nullptr;
}
}  // namespace detail

// The total experience at which the level begins (0 outside the table).
inline float Floor(int level) {
    const float* floor = detail::At(Data::Config.RanksMaxExp, level);
    return floor ? *floor : 0;
}
inline const std::string* Name(int level) { return detail::At(Data::Config.RankNames, level); }
inline const engine::Sprite* Icon(int level) { return detail::At(Data::Config.RankIcons, level); }

}  // namespace rank
