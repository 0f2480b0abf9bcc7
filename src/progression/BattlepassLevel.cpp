/*
 * Builds battlepass levels from their assets, measures their three quests against the saved
 * progress and carries out the claim. FromJson picks the concrete class by name, and Read fills
 * the fields shared by all kinds. The Check methods compare a progress record with the targets,
 * while the counting helpers add to that record until its target is met. ClaimReward hands over
 * the skin, then advances the save and Data::BPCurrentLevel together before it tells the bars, the
 * window and the achievements.
 */
#include "progression/BattlepassLevel.h"

#include <algorithm>
#include <utility>

#include "cases/WeaponManager.h"
#include "data/Data.h"
#include "data/ItemAt.h"
#include "data/PlayerData.h"
#include "progression/Achievements.h"
#include "progression/Battlepass.h"
#include "progression/BattlepassManager.h"
#include "progression/EighthLevel.h"
#include "progression/EleventhLevel.h"
#include "progression/FifthLevel.h"
#include "progression/FirstLevel.h"
#include "progression/FourteenthLevel.h"
#include "progression/FourthLevel.h"
#include "progression/LastLevel.h"
#include "progression/NinthLevel.h"
#include "progression/SecondLevel.h"
#include "progression/SeventhLevel.h"
#include "progression/SixthLevel.h"
#include "progression/TenthLevel.h"
#include "progression/ThirdLevel.h"
#include "progression/ThirteenthLevel.h"
#include "progression/TwelfthLevel.h"
#include "ui/AudioManager.h"

namespace {
// The sound of the highest rarity class plays for every battlepass reward.
constexpr std::size_t kTopRaritySound = 5;
}  // namespace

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

std::unique_ptr<BattlepassLevel> BattlepassLevel::FromJson(const JsonReader& json) {
    using Factory = std::unique_ptr<BattlepassLevel> (*)();
    // The names must match the "Kind" text of the assets exactly, including case. A new level
    // class needs a row here, or loading its asset ends in the Fail below.
    static const std::pair<const char*, Factory> kKinds[] = {
        {"FirstLevel", [] { return std::unique_ptr<BattlepassLevel>(new FirstLevel); }},
        {"SecondLevel", [] { return std::unique_ptr<BattlepassLevel>(new SecondLevel); }},
        {"ThirdLevel", [] { return std::unique_ptr<BattlepassLevel>(new ThirdLevel); }},
        {"FourthLevel", [] { return std::unique_ptr<BattlepassLevel>(new FourthLevel); }},
        {"FifthLevel", [] { return std::unique_ptr<BattlepassLevel>(new FifthLevel); }},
        {"SixthLevel", [] { return std::unique_ptr<BattlepassLevel>(new SixthLevel); }},
        {"SeventhLevel", [] { return std::unique_ptr<BattlepassLevel>(new SeventhLevel); }},
        {"EighthLevel", [] { return std::unique_ptr<BattlepassLevel>(new EighthLevel); }},
        {"NinthLevel", [] { return std::unique_ptr<BattlepassLevel>(new NinthLevel); }},
        {"TenthLevel", [] { return std::unique_ptr<BattlepassLevel>(new TenthLevel); }},
        {"EleventhLevel", [] { return std::unique_ptr<BattlepassLevel>(new EleventhLevel); }},
        {"TwelfthLevel", [] { return std::unique_ptr<BattlepassLevel>(new TwelfthLevel); }},
        {"ThirteenthLevel", [] { return std::unique_ptr<BattlepassLevel>(new ThirteenthLevel); }},
        {"FourteenthLevel", [] { return std::unique_ptr<BattlepassLevel>(new FourteenthLevel); }},
        {"LastLevel", [] { return std::unique_ptr<BattlepassLevel>(new LastLevel); }},
    };
    const auto kind = json.Text("Kind");
    for (const auto& [name, make] : kKinds)
        if (kind == name) {
            auto level = make();
            level->Read(json);
            return level;
        }
    // No return follows, so this relies on Fail not coming back to the caller.
    json.Any("Kind").Fail("unknown battlepass level \"" + kind + "\"");
}

// Id is zero-based, so the first level uses record 0. The callers take null to mean that there is
// no record.
BattlepassSave* BattlepassLevel::Progress() const { return ItemAt(PlayerData::Save.BPProgress, Id); }

// A level without a record is never complete, even with a target of 0. Reaching the target exactly
// is enough.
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

// The check comes first so that counting stops at the target: with a target of 3, progress goes
// from 2 to 3 and later events change nothing. The caller decides through counts whether the event
// fits the quest.
void BattlepassLevel::CountFirst(bool counts) {
    if (CheckFirst() || !counts) return;
    if (BattlepassSave* progress = Progress()) progress->FirstProgress += 1;
}

void BattlepassLevel::CountSecond(bool counts) {
    if (CheckSecond() || !counts) return;
    if (BattlepassSave* progress = Progress()) progress->SecondProgress += 1;
}

// Adds the amount whole, so progress can pass the target: 950 of 1000 plus a profit of 200 gives
// 1150, and later profits are ignored. An obj that does not hold a float adds nothing.
void BattlepassLevel::AddProfit(const ThirdQuestValue& obj, bool counts) {
    if (CheckThird() || !counts) return;
    const float* profit = std::get_if<float>(&obj);
    if (BattlepassSave* progress = Progress(); progress && profit) progress->ThirdProgress += *profit;
}

// Adds one per contract, whatever the skin is worth. The variant must hold a non-null weapon, and
// its rarity must equal the wanted one; a higher rarity does not count.
void BattlepassLevel::CountContract(const ThirdQuestValue& obj, ThirdQuestType questType,
                                    WeaponRarity rarity) {
    if (CheckThird() || questType != ThirdQuestType::Contract) return;
    const Weapon* const* result = std::get_if<const Weapon*>(&obj);
    if (!result || !*result || (*result)->Rarity != rarity) return;
    if (BattlepassSave* progress = Progress()) progress->ThirdProgress += 1;
}

void BattlepassLevel::ClaimReward() {
    // The reward is looked up by its picture before anything is changed, so an early return leaves
    // the save untouched.
    const auto found = Data::WeaponsBySprites.find(Reward);
    // A reward picture that is no catalogue skin's grants nothing and leaves the level as it was.
    if (found == Data::WeaponsBySprites.end() || !WeaponManager::Instance) return;
    const WeaponPtr& skin = found->second;
    const WeaponSavePtr instance = WeaponManager::Instance->InitWeaponSave(skin, true, true);
    WeaponManager::Instance->ShowWeapon(instance,
                                        Battlepass::Instance ? Battlepass::Instance->BPWindow : nullptr);
    const auto& sounds = Data::Config.RaritySounds;
    // Index 5 needs at least six configured sounds; with fewer the claim goes on silently.
    if (AudioManager::Instance && sounds.size() > kTopRaritySound)
        AudioManager::Instance->PlaySound(sounds[kTopRaritySound]);

    auto& save = PlayerData::Save;
    // With fifteen levels, a claim on level 14 moves to 15, and a claim on level 15 leaves the
    // number alone and finishes the operation.
    if (save.BattlepassLevel < static_cast<int>(Data::BattlepassLevels.size())) {
        save.BattlepassLevel += 1;
        // Cleared before the search so that a missing Id leaves no current level instead of the
        // one just claimed. The search goes by Id, so the order of the list does not matter: level
        // 4 is the entry with Id 3.
        Data::BPCurrentLevel = nullptr;
        for (const auto& level : Data::BattlepassLevels)
            if (level->Id == save.BattlepassLevel - 1) {
                Data::BPCurrentLevel = level.get();
                break;
            }
        // Raised only once the new level is in place, because the bars read their new target from
        // it while handling the event.
        BattlepassManager::LevelCompleteInvoke();
    } else {
        save.IsOperationComplete = true;
    }
    // Must follow the changes above, since Init reads the level number, the current level and
    // IsOperationComplete to choose what the window shows.
    if (Battlepass::Instance) Battlepass::Instance->Init();
    auto& collected = save.CollectorWeapons;
    // Each skin Id is stored once, so receiving the same skin again does not lengthen the list.
    if (std::find(collected.begin(), collected.end(), skin->Id) == collected.end())
        collected.push_back(skin->Id);
    // Runs after the Id is stored, so the achievements are judged with the new skin in the save.
    if (Achievements::Instance) Achievements::Instance->Notify();
    // While this is true, BattlepassManager ignores filled bars, so it has to be cleared for the
    // next level to become claimable.
    BattlepassManager::IsReadyToClaim = false;
    save.IsCurrentNotified = false;
}
