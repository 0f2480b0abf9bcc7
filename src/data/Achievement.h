#pragma once
// Achievement: the catalogue record every achievement kind shares: authored fields, the level read from
// the save, and the operations each kind answers (its claim is built above, where rewards are paid).
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "data/RewardType.h"
#include "data/Weapon.h"
#include "engine/AssetRef.h"

// The reward of an achievement's current level: an amount as text, or the picture of a skin.
using AchievementReward = std::variant<std::string, engine::Sprite>;

class JsonReader;  // data/JsonReader.h: kept out of this widely included header

class Achievement {
public:
    virtual ~Achievement() = default;

    std::int32_t Id = 0;  // index into the save's three achievement arrays
    std::int32_t LevelsCount = 1;
    std::string Title;
    std::string Description;
    ::RewardType RewardType = RewardType::Money;

    // The current level's target is met.
    virtual bool CheckForCurrentLevel() const = 0;
    // The last level's reward has been claimed.
    virtual bool IsComplete() const;
    virtual std::string GetProgress() const = 0;
    virtual AchievementReward GetReward() const = 0;
    // Pays the current level; every kind pays its own way.
    virtual void ClaimReward() = 0;

    // The current level, 1-based, from the save (1 when the save holds none for this Id).
    int CurrentLevel() const;

protected:
    // The next level becomes current and notifies again, or the achievement is finished after the last.
    void LevelStep();
    // The element of a per-level array for the current level (the authored arrays hold one per level).
    template <class T>
    const T& OfLevel(const std::vector<T>& perLevel) const {
        const int level = CurrentLevel();
        const int last = static_cast<int>(perLevel.size()) - 1;
        return perLevel[static_cast<std::size_t>(level - 1 < 0 ? 0 : (level - 1 > last ? last : level - 1))];
    }
    void ReadCommon(const JsonReader& json);
    // Fails unless a per-level array holds an element for every level.
    void RequireLevels(const JsonReader& json, const char* member, std::size_t count) const;
};
