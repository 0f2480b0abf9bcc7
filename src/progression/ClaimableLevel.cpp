/*
 * Creates the level classes by name and gives them a shared claim. The skin goes out through the
 * _giveRewardSkin hook that the scene sets on Battlepass, so this code does not deal with the
 * inventory or the drop view itself. After that the claim moves the save and Data::BPCurrentLevel
 * on, raises the level event, refills the window and updates the collection. The order matters,
 * because each listener reads the state that the earlier steps have written.
 */
#include "progression/ClaimableLevel.h"

#include <algorithm>
#include <utility>

#include "data/Data.h"
#include "data/ItemAt.h"
#include "data/JsonReader.h"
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

std::unique_ptr<BattlepassLevel> ClaimableLevel::FromJson(const JsonReader& json) {
    using Factory = std::unique_ptr<BattlepassLevel> (*)();
    // Built once, on the first call. The lambdas capture nothing, which lets them convert to the
    // plain function pointers of Factory.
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
    // Reached when no row matches; the function has no value to return here, so it depends on Fail
    // not returning.
    json.Any("Kind").Fail("unknown battlepass level \"" + kind + "\"");
}

void ClaimableLevel::ClaimReward() {
    // Everything that could refuse the claim is tested before the first change, so a refused click
    // can simply be repeated later.
    const auto found = Data::WeaponsBySprites.find(Reward);
    // A reward picture that is no catalogue skin's grants nothing and leaves the level as it was.
    if (found == Data::WeaponsBySprites.end() || !Battlepass::Instance ||
        !Battlepass::Instance->_giveRewardSkin)
        return;
    const WeaponPtr& skin = found->second;
    // BPWindow is passed along as the place the drop view returns to.
    Battlepass::Instance->_giveRewardSkin(skin, Battlepass::Instance->BPWindow);
    const auto& sounds = Data::Config.RaritySounds;
    if (AudioManager::Instance && sounds.size() > kTopRaritySound)
        AudioManager::Instance->PlaySound(sounds[kTopRaritySound]);

    auto& save = PlayerData::Save;
    // The level number starts at 1 and stops at the number of levels. Of fifteen, claiming level 1
    // makes it 2, while claiming level 15 only sets IsOperationComplete.
    if (save.BattlepassLevel < static_cast<int>(Data::BattlepassLevels.size())) {
        save.BattlepassLevel += 1;
        // If no level has the wanted Id, the pointer stays null, and the window and bars treat
        // that as no current level.
        Data::BPCurrentLevel = nullptr;
        for (const auto& level : Data::BattlepassLevels)
            if (level->Id == save.BattlepassLevel - 1) {
                Data::BPCurrentLevel = level.get();
                break;
            }
        // The bars empty themselves on this event and take the new maximum from
        // Data::BPCurrentLevel, so it cannot be raised earlier. The final claim skips it, as no
        // level follows.
        BattlepassManager::LevelCompleteInvoke();
    } else {
        save.IsOperationComplete = true;
    }
    // Refills the window for the new level and rearms the button, or shows the operation as
    // completed if that flag was just set.
    if (Battlepass::Instance) Battlepass::Instance->Init();
    auto& collected = save.CollectorWeapons;
    // A skin already in the collection is not added twice.
    if (std::find(collected.begin(), collected.end(), skin->Id) == collected.end())
        collected.push_back(skin->Id);
    // Comes after the collection update so that an achievement completed by this very skin can be
    // noticed now.
    if (Achievements::Instance) Achievements::Instance->Notify();
    // Both flags belong to the level just claimed. Clearing them lets the next one put on the
    // claimable look and announce itself once.
    BattlepassManager::IsReadyToClaim = false;
    save.IsCurrentNotified = false;
}
