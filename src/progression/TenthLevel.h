#pragma once
// TenthLevel: battlepass level 10 and which play events count for its three quests.
#include "progression/ClaimableLevel.h"

class TenthLevel : public ClaimableLevel {
public:
    void AddFirst(const Case& opened) override { CountFirst(opened.CaseName == "Havoc"); }
    void AddSecond(const Case& opened, WeaponRarity rarity) override {
        CountSecond(opened.CaseName == "Havoc" && rarity == WeaponRarity::Legendary);
    }
    void AddThird(ThirdQuestValue obj, ThirdQuestType questType) override {
        CountContract(obj, questType, WeaponRarity::Ancient);
    }
};
