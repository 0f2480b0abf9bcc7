#include "progression/CollectorAchievement.h"

#include <cstddef>

#include "data/Data.h"
#include "data/JsonReader.h"
#include "data/PlayerData.h"

bool CollectorAchievement::CheckForCurrentLevel() const {
    return PlayerData::Save.CollectorWeapons.size() == Data::AllWeapons.size();
}

std::string CollectorAchievement::GetProgress() const {
    return std::to_string(PlayerData::Save.CollectorWeapons.size()) + " / " +
           std::to_string(Data::AllWeapons.size());
}

void CollectorAchievement::ClaimReward() {
    GiveSkin(Data::Config.Howl);
    PlayRewardSound();
    auto& done = PlayerData::Save.ComletedAchieves;
    if (Id >= 0 && static_cast<std::size_t>(Id) < done.size()) done[static_cast<std::size_t>(Id)] = true;
    Refresh();
}

void CollectorAchievement::Read(const JsonReader& json) {
    ReadCommon(json);
    Reward = json.Sprite("Reward");
}
