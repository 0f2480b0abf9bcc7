#pragma once
// ClaimableLevel: a battlepass level whose claim gives its reward skin and moves the operation on; reads the
// catalogue's levels.
#include <memory>

#include "data/BattlepassLevel.h"

class ClaimableLevel : public BattlepassLevel {
public:
    void ClaimReward() override;

    // Reads one asset of the "Battlepass" folder; its "Kind" member ("FirstLevel" .. "LastLevel") picks
    // the class.
    static std::unique_ptr<BattlepassLevel> FromJson(const JsonReader& json);
};
