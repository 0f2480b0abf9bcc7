#pragma once
// ThirdLevel: battlepass level 3 and which play events count for its three quests.
#include "progression/ClaimableLevel.h"

class ThirdLevel : public ClaimableLevel {
public:
    void AddFirst(const Case& opened) override { CountFirst(opened.CaseName == "Chroma"); }
    void AddSecond(const Case& opened, WeaponRarity rarity) override {
        CountSecond(opened.CaseName == "Chroma" && rarity == WeaponRarity::Rare);
    }
    void AddThird(ThirdQuestValue obj, ThirdQuestType questType) override {
        AddProfit(obj, questType == ThirdQuestType::Roullette);
    }
};
