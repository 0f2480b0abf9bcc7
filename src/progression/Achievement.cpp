/*
 * Holds what the achievement kinds share: building one from JSON, reading its state from the save,
 * and paying out and advancing a level. FromJson picks the class by "Kind" and lets it read its
 * own fields. Level and completion live in PlayerData::Save under Id, not in the object. A money
 * claim pays, steps the level and then refreshes the list, in that order.
 */
#include "progression/Achievement.h"

#include <cstddef>

#include "cases/WeaponManager.h"
#include "data/Data.h"
#include "data/ItemAt.h"
#include "data/PlayerData.h"
#include "progression/Achievements.h"
#include "ui/Alert.h"
#include "ui/AudioManager.h"

namespace {
// Skin rewards sound like the highest rarity class.
constexpr std::size_t kTopRaritySound = 5;
}  // namespace

#include "progression/CollectorAchievement.h"
#include "progression/GamblerAchievement.h"
#include "progression/OpenedCasesAchievement.h"
#include "progression/ToGlobalAchievement.h"

void Achievement::ReadCommon(const JsonReader& json) {
    Id = json.Int("Id");
    LevelsCount = json.Int("LevelsCount", 1, 1000);
    Title = json.Text("Title");
    Description = json.Text("Description");
    RewardType = json.EnumValue<::RewardType>("RewardType", 2);
}

int Achievement::CurrentLevel() const {
    const auto* level = ItemAt(PlayerData::Save.AchieveProgress, Id);
    // Levels count from 1, which is also the answer when the save has no entry for this Id.
    return level ? *level : 1;
}

// An Id outside the saved array reads as not complete.
bool Achievement::IsComplete() const {
    const auto& done = PlayerData::Save.ComletedAchieves;
    return Id >= 0 && static_cast<std::size_t>(Id) < done.size() && done[static_cast<std::size_t>(Id)];
}

void Achievement::ClaimReward() { Alert::Show("SMT WRONG!"); }

void Achievement::LevelStep() {
    auto& save = PlayerData::Save;
    const auto index = static_cast<std::size_t>(Id);
    // All three arrays are checked before any is written, so a short save is never changed in
    // part.
    if (Id < 0 || index >= save.AchieveProgress.size() || index >= save.ComletedAchieves.size() ||
        index >= save.NotifiedAchieves.size())
        return;
    // With LevelsCount 3, the first two steps raise the level to 2 and 3; the third leaves it at 3
    // and marks the achievement complete.
    if (save.AchieveProgress[index] < LevelsCount) {
        save.AchieveProgress[index] += 1;
        // Lets Notify announce the new level once its goal is met.
        save.NotifiedAchieves[index] = false;
    } else {
        save.ComletedAchieves[index] = true;
    }
}

// Does nothing without a skin or a weapon manager. Without an Achievements instance the weapon is
// shown with a null window.
void Achievement::GiveSkin(const WeaponPtr& skin) const {
    if (!skin || !WeaponManager::Instance) return;
    const WeaponSavePtr instance = WeaponManager::Instance->InitWeaponSave(skin, true, true);
    WeaponManager::Instance->ShowWeapon(
        instance, Achievements::Instance ? Achievements::Instance->AchievementWindow : nullptr);
}

void Achievement::ClaimMoney(const std::vector<std::int32_t>& amounts) {
    // Paid before LevelStep, so the amount is picked while the save still holds the level being
    // claimed.
    PlayerData::SetMoney(PlayerData::Money() + static_cast<float>(OfLevel(amounts)));
    PlayerData::InvokeAll();
    LevelStep();
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(Data::Config.MoneySound);
    Refresh();
}

void Achievement::PlayRewardSound() {
    const auto& sounds = Data::Config.RaritySounds;
    // Index 5 needs at least six sounds; with fewer the reward is silent.
    if (AudioManager::Instance && sounds.size() > kTopRaritySound)
        AudioManager::Instance->PlaySound(sounds[kTopRaritySound]);
}

void Achievement::Refresh() {
    if (!Achievements::Instance) return;
    // Both are needed after a claim: Init redraws the rows, and Notify updates the check mark and
    // announces what is newly due.
    Achievements::Instance->Init();
    Achievements::Instance->Notify();
}

// LevelsCount must have been read first. With 3 levels, 2 elements fail, while 4 pass and the
// extra one is accepted.
void Achievement::RequireLevels(const JsonReader& json, const char* member, std::size_t count) const {
    if (count < static_cast<std::size_t>(LevelsCount))
        json.Any(member).Fail("needs " + std::to_string(LevelsCount) + " elements, one per level");
}

namespace {
// Read is called on the concrete kind, before the pointer is converted to the base type.
template <class Kind>
std::unique_ptr<Achievement> Make(const JsonReader& json) {
    auto achievement = std::make_unique<Kind>();
    achievement->Read(json);
    return achievement;
}
}  // namespace

std::unique_ptr<Achievement> Achievement::FromJson(const JsonReader& json) {
    const auto kind = json.Text("Kind");
    if (kind == "CollectorAchievement") return Make<CollectorAchievement>(json);
    if (kind == "GamblerAchievement") return Make<GamblerAchievement>(json);
    if (kind == "OpenedCasesAchievement") return Make<OpenedCasesAchievement>(json);
    if (kind == "ToGlobalAchievement") return Make<ToGlobalAchievement>(json);
    // No value is returned after this line, so Fail must not come back.
    json.Any("Kind").Fail("unknown achievement kind \"" + kind + "\"");
}
