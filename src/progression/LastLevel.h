#pragma once
// LastLevel: the last battlepass level (15) and which play events count for its three quests.
#include "progression/ClaimableLevel.h"

class LastLevel : public ClaimableLevel {
public:
    void AddFirst(const Case& opened) override { CountFirst(opened.CaseName == "Cobblestone"); }
    void AddSecond(const Case& opened, WeaponRarity rarity) override {
        CountSecond(IsFree(opened) && rarity == WeaponRarity::ExceedinglyRare);
    }
    void AddThird(ThirdQuestValue obj, ThirdQuestType questType) override {
        AddProfit(obj, questType != ThirdQuestType::Contract);
    }
};
