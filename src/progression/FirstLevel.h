#pragma once
// FirstLevel: battlepass level 1 and which play events count for its three quests.
#include "progression/ClaimableLevel.h"

class FirstLevel : public ClaimableLevel {
public:
    void AddFirst(const Case& opened) override { CountFirst(opened.CaseName == "Broken Fang"); }
    void AddSecond(const Case& opened, WeaponRarity rarity) override {
        CountSecond(opened.CaseName == "Broken Fang" && rarity == WeaponRarity::Rare);
    }
    void AddThird(ThirdQuestValue obj, ThirdQuestType questType) override {
        AddProfit(obj, questType == ThirdQuestType::Roullette);
    }
};
