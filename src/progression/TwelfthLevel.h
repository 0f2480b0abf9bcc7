#pragma once
// TwelfthLevel: battlepass level 12 and which play events count for its three quests.
#include "progression/ClaimableLevel.h"

class TwelfthLevel : public ClaimableLevel {
public:
    void AddFirst(const Case& opened) override { CountFirst(opened.CaseName == "Rising Sun"); }
    void AddSecond(const Case& opened, WeaponRarity rarity) override {
        CountSecond(IsFree(opened) && rarity == WeaponRarity::Ancient);
    }
    void AddThird(ThirdQuestValue obj, ThirdQuestType questType) override {
        CountContract(obj, questType, WeaponRarity::Ancient);
    }
};
