/*
 * Keeps a level's authored quest targets apart from the player's progress, which lives in the save
 * and is looked up by Id on each call. The check methods compare the two, and the counting methods
 * use those checks to stop at the target. The caller decides through counts whether an event
 * qualifies, except in CountContract, which tests the event itself.
 */
#include "data/BattlepassLevel.h"

#include "data/ItemAt.h"
#include "data/JsonReader.h"
#include "data/PlayerData.h"

void BattlepassLevel::Read(const JsonReader& json) {
    Id = json.Int("Id");
    FirstTitle = json.Text("FirstTitle");
    FirstDescription = json.Text("FirstDescription");
    FirstTarget = json.Float("FirstTarget");
    SecondTitle = json.Text("SecondTitle");
    SecondDescription = json.Text("SecondDescription");
    SecondTarget = json.Float("SecondTarget");
    ThirdTitle = json.Text("ThirdTitle");
    ThirdDescription = json.Text("ThirdDescription");
    ThirdTarget = json.Float("ThirdTarget");
    Reward = json.Sprite("Reward");
}

// Without a record the checks report false and the counting methods change nothing.
BattlepassSave* BattlepassLevel::Progress() const { return ItemAt(PlayerData::Save.BPProgress, Id); }

bool BattlepassLevel::CheckFirst() const {
    const BattlepassSave* progress = Progress();
    return progress && progress->FirstProgress >= FirstTarget;
}
bool BattlepassLevel::CheckSecond() const {
    const BattlepassSave* progress = Progress();
    return progress && progress->SecondProgress >= SecondTarget;
}
bool BattlepassLevel::CheckThird() const {
    const BattlepassSave* progress = Progress();
    return progress && progress->ThirdProgress >= ThirdTarget;
}
bool BattlepassLevel::IsComplete() const { return CheckFirst() && CheckSecond() && CheckThird(); }

void BattlepassLevel::CountFirst(bool counts) {
    if (CheckFirst() || !counts) return;
    if (BattlepassSave* progress = Progress()) progress->FirstProgress += 1;
}

void BattlepassLevel::CountSecond(bool counts) {
    if (CheckSecond() || !counts) return;
    if (BattlepassSave* progress = Progress()) progress->SecondProgress += 1;
}

// The final addition may overshoot: with a target of 100, progress 90 and a profit of 30 it ends
// at 120, and later profits are ignored.
void BattlepassLevel::AddProfit(const ThirdQuestValue& obj, bool counts) {
    if (CheckThird() || !counts) return;
    const float* profit = std::get_if<float>(&obj);
    if (BattlepassSave* progress = Progress(); progress && profit) progress->ThirdProgress += *profit;
}

void BattlepassLevel::CountContract(const ThirdQuestValue& obj, ThirdQuestType questType,
                                    WeaponRarity rarity) {
    if (CheckThird() || questType != ThirdQuestType::Contract) return;
    // get_if returns null when the value holds another alternative, so its result is tested before
    // the weapon pointer inside it.
    const Weapon* const* result = std::get_if<const Weapon*>(&obj);
    if (!result || !*result || (*result)->Rarity != rarity) return;
    if (BattlepassSave* progress = Progress()) progress->ThirdProgress += 1;
}
