/*
 * Completes a level when the player's rank reaches its target and pays a skin found by looking up
 * the reward picture in the catalogue. The picture is thus both what is shown and the key to what
 * is given.
 */
#include "progression/ToGlobalAchievement.h"

#include <algorithm>

#include "data/Data.h"
#include "data/JsonReader.h"
#include "data/PlayerData.h"
#include "progression/RankTable.h"

bool ToGlobalAchievement::CheckForCurrentLevel() const {
    return PlayerData::Save.Level >= OfLevel(LevelsTargets);
}

std::string ToGlobalAchievement::GetProgress() const {
    const std::string* name = rank::Name(OfLevel(LevelsTargets));
    return "Next goal: " + (name ? *name : std::string());
}

void ToGlobalAchievement::ClaimReward() {
    const auto found = Data::WeaponsBySprites.find(OfLevel(RewardsSkins));
    // A picture that is no catalogue skin's pays nothing and keeps the level.
    if (found == Data::WeaponsBySprites.end()) return;
    const WeaponPtr& skin = found->second;
    GiveSkin(skin);
    PlayRewardSound();
    auto& collected = PlayerData::Save.CollectorWeapons;
    // A skin received before is still given again, but its id is listed only once.
    if (std::find(collected.begin(), collected.end(), skin->Id) == collected.end())
        collected.push_back(skin->Id);
    // The step follows the payment because the reward is picked by the current level.
    LevelStep();
    Refresh();
}

void ToGlobalAchievement::Read(const JsonReader& json) {
    ReadCommon(json);
    LevelsTargets = json.Ints("LevelsTargets");
    RewardsSkins = json.Sprites("RewardsSkins");
    RequireLevels(json, "LevelsTargets", LevelsTargets.size());
    RequireLevels(json, "RewardsSkins", RewardsSkins.size());
}
