#pragma once
// Achievement: base of the four achievement kinds, holding the authored fields every kind shares.
#include <cstdint>
#include <memory>
#include <string>

#include "data/JsonReader.h"
#include "data/RewardType.h"

class Achievement {
public:
    virtual ~Achievement() = default;

    std::int32_t Id = 0;  // index into the save's three achievement arrays
    std::int32_t LevelsCount = 1;
    std::string Title;
    std::string Description;
    ::RewardType RewardType = RewardType::Money;

    // Reads one asset of the "Achievements" folder; its "Kind" member picks the kind.
    static std::unique_ptr<Achievement> FromJson(const JsonReader& json);

protected:
    void ReadCommon(const JsonReader& json);
    // Fails unless a per-level array holds an element for every level.
    void RequireLevels(const JsonReader& json, const char* member, std::size_t count) const;
};
