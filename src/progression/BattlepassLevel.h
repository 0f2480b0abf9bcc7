#pragma once
// BattlepassLevel: base of the fifteen level classes, holding a level's three quests and its reward picture.
#include <cstdint>
#include <memory>
#include <string>

#include "data/JsonReader.h"
#include "engine/AssetRef.h"

class BattlepassLevel {
public:
    virtual ~BattlepassLevel() = default;

    std::int32_t Id = 0;  // level number minus one; also the index of its progress record
    std::string FirstTitle;
    std::string FirstDescription;
    float FirstTarget = 0;
    std::string SecondTitle;
    std::string SecondDescription;
    float SecondTarget = 0;
    std::string ThirdTitle;
    std::string ThirdDescription;
    float ThirdTarget = 0;
    engine::Sprite Reward;  // picture of the reward skin (looked up in Data.WeaponsBySprites)

    // Reads one asset of the "Battlepass" folder; its "Kind" member ("FirstLevel" .. "LastLevel") picks
    // the class.
    static std::unique_ptr<BattlepassLevel> FromJson(const JsonReader& json);

private:
    void Read(const JsonReader& json);
};
