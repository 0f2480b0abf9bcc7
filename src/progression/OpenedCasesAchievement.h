#pragma once
// OpenedCasesAchievement: levels of opened-case counts, each paying an amount of money.
#include <cstdint>
#include <vector>

#include "progression/ClaimableAchievement.h"

class OpenedCasesAchievement : public ClaimableAchievement {
public:
    std::vector<std::int32_t> LevelsTargets;
    std::vector<std::int32_t> RewardsAmounts;

    bool CheckForCurrentLevel() const override;
    std::string GetProgress() const override;
    AchievementReward GetReward() const override;
    void ClaimReward() override;

    void Read(const JsonReader& json);
};
