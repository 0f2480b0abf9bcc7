#pragma once
// ToGlobalAchievement: levels of rank targets, each paying the skin whose picture is named.
#include <cstdint>
#include <vector>

#include "engine/AssetRef.h"
#include "progression/ClaimableAchievement.h"

class ToGlobalAchievement : public ClaimableAchievement {
public:
    std::vector<std::int32_t> LevelsTargets;  // rank levels
    std::vector<engine::Sprite> RewardsSkins;

    bool CheckForCurrentLevel() const override;
    std::string GetProgress() const override;
    AchievementReward GetReward() const override { return OfLevel(RewardsSkins); }
    void ClaimReward() override;

    void Read(const JsonReader& json);
};
