#pragma once
// NinthLevel: battlepass level 9 and which play events count for its three quests.
#include "progression/ClaimableLevel.h"

class NinthLevel : public ClaimableLevel {
public:
    void AddFirst(const Case& opened) override { CountFirst(opened.CaseName == "Control"); }
    void AddSecond(const Case& opened, WeaponRarity rarity) override {
        CountSecond(opened.CaseName == "Control" && rarity == WeaponRarity::Legendary);
    }
    void AddThird(ThirdQuestValue obj, ThirdQuestType questType) override {
        AddProfit(obj, questType == ThirdQuestType::Crash);
    }
};
