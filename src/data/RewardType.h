#pragma once
// RewardType: whether an offer or achievement pays money or a skin.
#include <cstdint>

enum class RewardType : std::int32_t { Money = 0, Skin = 1 };
