#pragma once
// GamblerAchievement: levels of casino profit targets, each paying an amount of money.
#include <cstdint>
#include <vector>

#include "progression/Achievement.h"

class GamblerAchievement : public Achievement {
public:
    std::vector<std::int32_t> LevelsTargets;
    std::vector<std::int32_t> RewardsAmounts;

    void Read(const JsonReader& json);
};
