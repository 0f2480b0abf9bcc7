#include "progression/CollectorAchievement.h"

#include <cstddef>

#include "data/Collected.h"
#include "data/Data.h"
#include "data/JsonReader.h"
#include "data/PlayerData.h"

// A received Id the catalogue no longer has (an older save) or one listed twice must not stand in for a
// skin still missing, so only catalogue skins are counted.
bool CollectorAchievement::CheckForCurrentLevel() const {
    return static_cast<std::size_t>(Collected::Count()) == Data::AllWeapons.size();
}

std::string CollectorAchievement::GetProgress() const {
    return std::to_string(Collected::Count()) + " / " + std::to_string(Data::AllWeapons.size());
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
