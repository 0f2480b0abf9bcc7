#pragma once
// FourthLevel: battlepass level 4 and which play events count for its three quests.
#include "progression/ClaimableLevel.h"

class FourthLevel : public ClaimableLevel {
public:
    void AddFirst(const Case& opened) override { CountFirst(opened.CaseName == "Breakout"); }
    void AddSecond(const Case& opened, WeaponRarity rarity) override {
        CountSecond(opened.CaseName == "Breakout" && rarity == WeaponRarity::Mythically);
    }
    void AddThird(ThirdQuestValue obj, ThirdQuestType questType) override {
        CountContract(obj, questType, WeaponRarity::Mythically);
    }
};
