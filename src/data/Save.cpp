/*
 * Fills in the new player's values that need code or loaded data; made before Data::Achievements
 * is filled, a Save has empty achievement arrays.
 */
#include "data/Save.h"

#include "data/Data.h"
#include "data/DateText.h"

Save::Save() {
    const std::size_t achievements = Data::Achievements.size();
    AchieveProgress.assign(achievements, 1);
    ComletedAchieves.assign(achievements, false);
    NotifiedAchieves.assign(achievements, false);
    BestDrop = std::make_shared<WeaponSave>(std::string());
    BPProgress.assign(kBattlepassLevelCount, BattlepassSave{});
    RewardedLockedTime = DateText::NeverText();
    LastOffersDay = DateText::NeverText();
}
