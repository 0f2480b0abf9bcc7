/*
 * Accepts three case names as one group: an opening of one counts for the first quest, and for the
 * second too if the drop is Mythically.
 */
#pragma once
// SixthLevel: battlepass level 6 and which play events count for its three quests.
#include "progression/ClaimableLevel.h"

class SixthLevel : public ClaimableLevel {
public:
    void AddFirst(const Case& opened) override { CountFirst(IsArsenal(opened)); }
    void AddSecond(const Case& opened, WeaponRarity rarity) override {
        CountSecond(IsArsenal(opened) && rarity == WeaponRarity::Mythically);
    }
    void AddThird(ThirdQuestValue obj, ThirdQuestType questType) override {
        CountContract(obj, questType, WeaponRarity::Legendary);
    }

private:
    // Names are compared whole, so another case joins the group only when listed here.
    static bool IsArsenal(const Case& opened) {
        return opened.CaseName == "Arsenal" || opened.CaseName == "Arsenal 2" ||
               opened.CaseName == "Arsenal 3";
    }
};
