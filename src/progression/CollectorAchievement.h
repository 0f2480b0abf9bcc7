#pragma once
// CollectorAchievement: the single-level achievement for receiving every catalogue skin once.
#include "engine/AssetRef.h"
#include "progression/ClaimableAchievement.h"

class CollectorAchievement : public ClaimableAchievement {
public:
    engine::Sprite Reward;  // picture shown for the reward (the skin given is Config.Howl)

    bool CheckForCurrentLevel() const override;
    std::string GetProgress() const override;
    AchievementReward GetReward() const override { return Reward; }
    void ClaimReward() override;

    void Read(const JsonReader& json);
};
