#pragma once
// EighthLevel: battlepass level 8 and which play events count for its three quests.
#include "progression/ClaimableLevel.h"

class EighthLevel : public ClaimableLevel {
public:
    void AddFirst(const Case& opened) override { CountFirst(opened.CaseName == "Ancient"); }
    void AddSecond(const Case& opened, WeaponRarity rarity) override {
        CountSecond(opened.CaseName == "Ancient" && rarity == WeaponRarity::Legendary);
    }
    void AddThird(ThirdQuestValue obj, ThirdQuestType questType) override {
        AddProfit(obj, questType == ThirdQuestType::Crash);
    }
};
