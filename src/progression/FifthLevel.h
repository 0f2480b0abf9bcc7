#pragma once
// FifthLevel: battlepass level 5 and which play events count for its three quests.
#include "progression/ClaimableLevel.h"

class FifthLevel : public ClaimableLevel {
public:
    void AddFirst(const Case& opened) override { CountFirst(opened.CaseName == "Prisma"); }
    void AddSecond(const Case& opened, WeaponRarity rarity) override {
        CountSecond(opened.CaseName == "Prisma" && rarity == WeaponRarity::Mythically);
    }
    void AddThird(ThirdQuestValue obj, ThirdQuestType questType) override {
        CountContract(obj, questType, WeaponRarity::Mythically);
    }
};
