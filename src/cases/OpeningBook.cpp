/*
 * Keeps the books of an opening in two halves: Opened records what the act of opening earns,
 * Dropped what the received skin adds. Draw itself books nothing, so strips can use it for their
 * filler cells too. Putting the returned instance into the inventory is left to the caller.
 */
#include "cases/OpeningBook.h"

#include <algorithm>
#include <cstdint>

#include "cases/CaseOpen.h"
#include "cases/DropOdds.h"
#include "data/Data.h"
#include "data/PlayerData.h"
#include "data/SkinInstances.h"
#include "engine/Random.h"
#include "progression/Achievements.h"
#include "progression/Battlepass.h"
#include "stats/Statistics.h"

int OpeningBook::DrawExp() { return engine::Random::Shared().Range(MIN_EXP, MAX_EXP + 1); }

void OpeningBook::Opened(Case& opened, int exp) {
    PlayerData::GainExp(exp);
    if (Statistics::Instance) Statistics::Instance->Opened(opened);
    // A count at the top of its range stays there rather than wrapping to a negative one.
    if (PlayerData::Save.TotalOpened < INT32_MAX) PlayerData::Save.TotalOpened += 1;
    PlayerData::InvokeAll();
    if (Achievements::Instance) Achievements::Instance->Notify();
    if (PlayerData::IsOperationRunning()) {
        if (Data::BPCurrentLevel) Data::BPCurrentLevel->AddFirst(opened);
        if (Battlepass::Instance) Battlepass::Instance->Notify();
    }
}

WeaponSavePtr OpeningBook::Dropped(Case& opened, const WeaponPtr& skin, WeaponSavePtr prepared) {
    WeaponSavePtr instance = std::move(prepared);
    // A prepared instance is used only when it holds this very skin; a null or mismatched one
    // gives way to a new instance.
    if (instance && instance->Weapon == skin)
        SkinInstances::BookBestDrop(PlayerData::Save, instance);
    else
        instance = SkinInstances::InitWeaponSave(skin, false, true);
    if (Statistics::Instance) Statistics::Instance->Dropped(*instance);
    auto& collected = PlayerData::Save.CollectorWeapons;
    // A skin's id enters the collection once, however often it drops.
    if (std::find(collected.begin(), collected.end(), skin->Id) == collected.end())
        collected.push_back(skin->Id);
    if (PlayerData::IsOperationRunning() && Data::BPCurrentLevel)
        Data::BPCurrentLevel->AddSecond(opened, skin->Rarity);
    return instance;
}

WeaponPtr OpeningBook::Draw(const Case& opened) {
    // Without the advert odds the threshold is 780: in a case of mixed rarities, rolls 0 to 780
    // give the lowest.
    return CaseOpen::GetWeaponByRarity(DropOdds::GetRarity(opened, false), opened);
}
