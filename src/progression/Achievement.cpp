#include "progression/Achievement.h"

#include "progression/CollectorAchievement.h"
#include "progression/GamblerAchievement.h"
#include "progression/OpenedCasesAchievement.h"
#include "progression/ToGlobalAchievement.h"

void Achievement::ReadCommon(const JsonReader& json) {
    Id = json.Int("Id");
    LevelsCount = json.Int("LevelsCount", 1, 1000);
    Title = json.Text("Title");
    Description = json.Text("Description");
    RewardType = json.EnumValue<::RewardType>("RewardType", 2);
}

void Achievement::RequireLevels(const JsonReader& json, const char* member, std::size_t count) const {
    if (count < static_cast<std::size_t>(LevelsCount))
        json.Any(member).Fail("needs " + std::to_string(LevelsCount) + " elements, one per level");
}

void CollectorAchievement::Read(const JsonReader& json) {
    ReadCommon(json);
    Reward = json.Sprite("Reward");
}

void GamblerAchievement::Read(const JsonReader& json) {
    ReadCommon(json);
    LevelsTargets = json.Ints("LevelsTargets");
    RewardsAmounts = json.Ints("RewardsAmounts");
    RequireLevels(json, "LevelsTargets", LevelsTargets.size());
    RequireLevels(json, "RewardsAmounts", RewardsAmounts.size());
}

void OpenedCasesAchievement::Read(const JsonReader& json) {
    ReadCommon(json);
    LevelsTargets = json.Ints("LevelsTargets");
    RewardsAmounts = json.Ints("RewardsAmounts");
    RequireLevels(json, "LevelsTargets", LevelsTargets.size());
    RequireLevels(json, "RewardsAmounts", RewardsAmounts.size());
}

void ToGlobalAchievement::Read(const JsonReader& json) {
    ReadCommon(json);
    LevelsTargets = json.Ints("LevelsTargets");
    RewardsSkins = json.Sprites("RewardsSkins");
    RequireLevels(json, "LevelsTargets", LevelsTargets.size());
    RequireLevels(json, "RewardsSkins", RewardsSkins.size());
}

namespace {
template <class Kind>
std::unique_ptr<Achievement> Make(const JsonReader& json) {
    auto achievement = std::make_unique<Kind>();
    achievement->Read(json);
    return achievement;
}
}  // namespace

std::unique_ptr<Achievement> Achievement::FromJson(const JsonReader& json) {
    const auto kind = json.Text("Kind");
    if (kind == "CollectorAchievement") return Make<CollectorAchievement>(json);
    if (kind == "GamblerAchievement") return Make<GamblerAchievement>(json);
    if (kind == "OpenedCasesAchievement") return Make<OpenedCasesAchievement>(json);
    if (kind == "ToGlobalAchievement") return Make<ToGlobalAchievement>(json);
    json.Any("Kind").Fail("unknown achievement kind \"" + kind + "\"");
}
