/*
 * Supplies the payout steps that achievement kinds combine in their claims, and creates the kinds
 * from their assets. A money claim runs entirely through ClaimMoney, while a skin claim puts
 * GiveSkin, the sound and Refresh together itself. The drop view and the list are reached through
 * Achievements::Instance, and those steps are skipped when it is absent.
 */
#include "progression/ClaimableAchievement.h"

#include <cstddef>

#include "data/Data.h"
#include "data/ItemAt.h"
#include "data/JsonReader.h"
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

// Reached only by a kind that does not override it; it pays nothing and leaves the save alone.
void ClaimableAchievement::ClaimReward() { Alert::Show("SMT WRONG!"); }

void ClaimableAchievement::GiveSkin(const WeaponPtr& skin) const {
    if (skin && Achievements::Instance && Achievements::Instance->_giveRewardSkin)
        Achievements::Instance->_giveRewardSkin(skin, Achievements::Instance->AchievementWindow);
}

// The payment must come before LevelStep, because OfLevel picks the amount by the current level.
// Refresh comes last so that the rebuilt rows and the badge show the state after the step.
void ClaimableAchievement::ClaimMoney(const std::vector<std::int32_t>& amounts) {
    PlayerData::Pay(StatSource::Achievements, static_cast<float>(OfLevel(amounts)));
    PlayerData::InvokeAll();
    LevelStep();
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(Data::Config.MoneySound);
    Refresh();
}

void ClaimableAchievement::PlayRewardSound() {
    const auto& sounds = Data::Config.RaritySounds;
    if (AudioManager::Instance && sounds.size() > kTopRaritySound)
        AudioManager::Instance->PlaySound(sounds[kTopRaritySound]);
}

void ClaimableAchievement::Refresh() {
    if (!Achievements::Instance) return;
    Achievements::Instance->Init();
    Achievements::Instance->Notify();
}

namespace {
template <class Kind>
std::unique_ptr<Achievement> Make(const JsonReader& json) {
    // Read is called on the concrete type, so a kind's own fields are filled before the object is
    // handed on as a plain Achievement.
    auto achievement = std::make_unique<Kind>();
    achievement->Read(json);
    return achievement;
}
}  // namespace

std::unique_ptr<Achievement> ClaimableAchievement::FromJson(const JsonReader& json) {
    const auto kind = json.Text("Kind");
    if (kind == "CollectorAchievement") return Make<CollectorAchievement>(json);
    if (kind == "GamblerAchievement") return Make<GamblerAchievement>(json);
    if (kind == "OpenedCasesAchievement") return Make<OpenedCasesAchievement>(json);
    if (kind == "ToGlobalAchievement") return Make<ToGlobalAchievement>(json);
    // An unknown kind ends here. No return follows, so Fail must not come back.
    json.Any("Kind").Fail("unknown achievement kind \"" + kind + "\"");
}
