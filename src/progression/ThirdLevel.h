#pragma once
// ThirdLevel: battlepass level 3 and which play events count for its three quests.
#include "progression/BattlepassLevel.h"

class ThirdLevel : public BattlepassLevel {
public:
    void AddFirst(const Case& opened) override { CountFirst(opened.CaseName == "Chroma"); }
    void AddSecond(const Case& opened, WeaponRarity rarity) override {
        CountSecond(opened.CaseName == "Chroma" && rarity == WeaponRarity::Rare);
    }
    void AddThird(ThirdQuestValue obj, ThirdQuestType questType) override {
        AddProfit(obj, questType == ThirdQuestType::Roullette);
    }
};
