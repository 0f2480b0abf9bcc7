#pragma once
// AdReward: what a watched rewarded advert pays: a case opened free, market money or a market skin.
#include <cstdint>

enum class AdReward : std::int32_t { Case = 0, MarketMoney = 1, MarketWeapon = 2 };
