#pragma once
// ThirteenthLevel: battlepass level 13 and which play events count for its three quests.
#include "progression/ClaimableLevel.h"

class ThirteenthLevel : public ClaimableLevel {
public:
    void AddFirst(const Case& opened) override { CountFirst(opened.CaseName == "St. Marc"); }
    void AddSecond(const Case& opened, WeaponRarity rarity) override {
        CountSecond(!IsFree(opened) && rarity == WeaponRarity::Ancient);
    }
    void AddThird(ThirdQuestValue obj, ThirdQuestType questType) override {
        AddProfit(obj, questType != ThirdQuestType::Contract);
    }
};
