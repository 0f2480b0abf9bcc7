/*
 * Turns the save's received Ids into a set, then walks the catalogue once, so each skin costs a
 * hash lookup instead of a list scan.
 */
#include "data/Collected.h"

#include "data/Data.h"
#include "data/PlayerData.h"

std::unordered_set<std::string> Collected::Received() {
    const auto& ids = PlayerData::Save.CollectorWeapons;
    return {ids.begin(), ids.end()};
}

int Collected::Count() {
    const std::unordered_set<std::string> received = Received();
    int count = 0;
    for (const WeaponPtr& skin : Data::AllWeapons) count += received.count(skin->Id) > 0 ? 1 : 0;
    return count;
}
