#pragma once
// SecondLevel: battlepass level 2 and which play events count for its three quests.
#include "progression/ClaimableLevel.h"

class SecondLevel : public ClaimableLevel {
public:
    void AddFirst(const Case& opened) override { CountFirst(opened.CaseName == "Winter Offensive"); }
    void AddSecond(const Case& opened, WeaponRarity rarity) override {
        CountSecond(opened.CaseName == "Winter Offensive" && rarity == WeaponRarity::Rare);
    }
    void AddThird(ThirdQuestValue obj, ThirdQuestType questType) override {
        AddProfit(obj, questType == ThirdQuestType::Roullette);
    }
};
