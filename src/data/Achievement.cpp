/*
 * Reads the fields shared by achievements and tracks the current level through arrays in the save,
 * indexed by Id.
 */
#include "data/Achievement.h"

#include "data/ItemAt.h"
#include "data/JsonReader.h"
#include "data/PlayerData.h"

void Achievement::ReadCommon(const JsonReader& json) {
    Id = json.Int("Id");
    LevelsCount = json.Int("LevelsCount", 1, 1000);
    Title = json.Text("Title");
    Description = json.Text("Description");
    RewardType = json.EnumValue<::RewardType>("RewardType", 2);
}

int Achievement::CurrentLevel() const {
    const auto* level = ItemAt(PlayerData::Save.AchieveProgress, Id);
    return level ? *level : 1;
}

bool Achievement::IsComplete() const {
    const auto& done = PlayerData::Save.ComletedAchieves;
    return Id >= 0 && static_cast<std::size_t>(Id) < done.size() && done[static_cast<std::size_t>(Id)];
}

// With LevelsCount 3, a step at level 2 stores 3 and clears the notified flag; a step at level 3
// leaves the level alone and sets the completed flag.
void Achievement::LevelStep() {
    auto& save = PlayerData::Save;
    const auto index = static_cast<std::size_t>(Id);
    // The Id is checked against all three arrays before the first write, so a short array cannot
    // leave them half updated.
    if (Id < 0 || index >= save.AchieveProgress.size() || index >= save.ComletedAchieves.size() ||
        index >= save.NotifiedAchieves.size())
        return;
    if (save.AchieveProgress[index] < LevelsCount) {
        save.AchieveProgress[index] += 1;
        save.NotifiedAchieves[index] = false;
    } else {
        save.ComletedAchieves[index] = true;
    }
}

void Achievement::RequireLevels(const JsonReader& json, const char* member, std::size_t count) const {
    if (count < static_cast<std::size_t>(LevelsCount))
        json.Any(member).Fail("needs " + std::to_string(LevelsCount) + " elements, one per level");
}
