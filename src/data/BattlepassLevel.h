#pragma once
// BattlepassLevel: the catalogue record every battlepass level shares: its three quests, their progress in
// the save and its reward picture (the claim is built above, where rewards are given).
#include <cstdint>
#include <memory>
#include <string>

#include "data/BattlepassSave.h"
#include "data/Case.h"
#include "data/ThirdQuestType.h"
#include "data/WeaponRarity.h"
#include "engine/AssetRef.h"

class JsonReader;  // data/JsonReader.h: kept out of this widely included header

class BattlepassLevel {
public:
    virtual ~BattlepassLevel() = default;

    std::int32_t Id = 0;  // level number minus one; also the index of its progress record
    std::string FirstTitle;
    std::string FirstDescription;
    float FirstTarget = 0;
    std::string SecondTitle;
    std::string SecondDescription;
    float SecondTarget = 0;
    std::string ThirdTitle;
    std::string ThirdDescription;
    float ThirdTarget = 0;
    engine::Sprite Reward;  // picture of the reward skin (looked up in Data.WeaponsBySprites)

    // Quest hooks, called on the current level only while the operation runs. Each counts its own events
    // and stops once its quest has reached the target.
    virtual void AddFirst(const Case& opened) = 0;
    virtual void AddSecond(const Case& opened, WeaponRarity rarity) = 0;
    virtual void AddThird(ThirdQuestValue obj, ThirdQuestType questType) = 0;

    bool CheckFirst() const;
    bool CheckSecond() const;
    bool CheckThird() const;
    bool IsComplete() const;

    // Grants the reward skin through the drop view and makes the next level current (or completes the
    // operation after the last one).
    virtual void ClaimReward() = 0;

    // This level's progress record in the save; nullptr when the save holds none for its Id.
    BattlepassSave* Progress() const;

    // The authored fields every level has.
    void Read(const JsonReader& json);

protected:
    // The hook pattern every level follows: nothing once the quest is done, else count what counts.
    void CountFirst(bool counts);
    void CountSecond(bool counts);
    // Adds the profit of a roulette win or crash cash-out when `counts`.
    void AddProfit(const ThirdQuestValue& obj, bool counts);
    // Counts one contract whose resulting skin has exactly `rarity`.
    void CountContract(const ThirdQuestValue& obj, ThirdQuestType questType, WeaponRarity rarity);
    static bool IsFree(const Case& opened) { return opened.CasePrice <= 0; }
};
