/*
 * Measures the save's count of opened cases against the current level's target and pays that
 * level's amount of money. Both come from parallel lists that Read fills, so it has to run first.
 */
#include "progression/OpenedCasesAchievement.h"

#include "data/JsonReader.h"
#include "data/PlayerData.h"

bool OpenedCasesAchievement::CheckForCurrentLevel() const {
    // Reaching the target exactly is enough: 50 opened meets a target of 50.
    return PlayerData::Save.TotalOpened >= OfLevel(LevelsTargets);
}

std::string OpenedCasesAchievement::GetProgress() const {
    return std::to_string(PlayerData::Save.TotalOpened) + " / " + std::to_string(OfLevel(LevelsTargets));
}

AchievementReward OpenedCasesAchievement::GetReward() const {
    return std::to_string(OfLevel(RewardsAmounts));
}

void OpenedCasesAchievement::ClaimReward() { ClaimMoney(RewardsAmounts); }

void OpenedCasesAchievement::Read(const JsonReader& json) {
    ReadCommon(json);
    LevelsTargets = json.Ints("LevelsTargets");
    RewardsAmounts = json.Ints("RewardsAmounts");
    RequireLevels(json, "LevelsTargets", LevelsTargets.size());
    RequireLevels(json, "RewardsAmounts", RewardsAmounts.size());
}
