#pragma once
// FourteenthLevel: battlepass level 14 and which play events count for its three quests.
#include "progression/ClaimableLevel.h"

class FourteenthLevel : public ClaimableLevel {
public:
    void AddFirst(const Case& opened) override { CountFirst(opened.CaseName == "Gods and Monsters"); }
    void AddSecond(const Case& opened, WeaponRarity rarity) override {
        CountSecond(IsFree(opened) && rarity == WeaponRarity::ExceedinglyRare);
    }
    void AddThird(ThirdQuestValue obj, ThirdQuestType questType) override {
        AddProfit(obj, questType != ThirdQuestType::Contract);
    }
};
