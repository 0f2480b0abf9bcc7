/*
 * Reads one save value, the casino profit, and sets it against the target of the achievement's
 * current level. Targets and money amounts are parallel lists, so a position in one belongs with
 * the same position in the other.
 */
#include "progression/GamblerAchievement.h"

#include "data/JsonReader.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"

bool GamblerAchievement::CheckForCurrentLevel() const {
    // A profit equal to the target already completes the level.
    return PlayerData::Save.CasinoProfit >= static_cast<float>(OfLevel(LevelsTargets));
}

std::string GamblerAchievement::GetProgress() const {
    return NumberText::Money(PlayerData::Save.CasinoProfit) + " / " +
           NumberText::Money(OfLevel(LevelsTargets));
}

AchievementReward GamblerAchievement::GetReward() const { return std::to_string(OfLevel(RewardsAmounts)); }

void GamblerAchievement::ClaimReward() { ClaimMoney(RewardsAmounts); }

void GamblerAchievement::Read(const JsonReader& json) {
    ReadCommon(json);
    LevelsTargets = json.Ints("LevelsTargets");
    RewardsAmounts = json.Ints("RewardsAmounts");
    RequireLevels(json, "LevelsTargets", LevelsTargets.size());
    RequireLevels(json, "RewardsAmounts", RewardsAmounts.size());
}
