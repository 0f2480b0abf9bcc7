#pragma once
// SeventhLevel: battlepass level 7 and which play events count for its three quests.
#include "progression/ClaimableLevel.h"

class SeventhLevel : public ClaimableLevel {
public:
    void AddFirst(const Case& opened) override { CountFirst(opened.CaseName == "Operation Bravo"); }
    void AddSecond(const Case& opened, WeaponRarity rarity) override {
        CountSecond(opened.CaseName == "Operation Bravo" && rarity == WeaponRarity::Legendary);
    }
    void AddThird(ThirdQuestValue obj, ThirdQuestType questType) override {
        AddProfit(obj, questType == ThirdQuestType::Crash);
    }
};
