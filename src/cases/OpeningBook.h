#pragma once
// OpeningBook: what every opening of a case counts for, whichever screen opens it: experience, the
// counters, the statistics, the quests, the achievements, the collection and the best drop.
#include "data/Case.h"
#include "data/Weapon.h"
#include "data/WeaponSave.h"

class OpeningBook {
public:
    static constexpr int MIN_EXP = 27, MAX_EXP = 32;

    // An opening began (its price is charged by the caller, booked as an opening).
    static void Opened(Case& opened) { Opened(opened, DrawExp()); }
    // The same with the experience drawn beforehand (a prepared opening's).
    static void Opened(Case& opened, int exp);
    // The experience an opening earns, drawn from the shared generator.
    static int DrawExp();
    // The player's own drop of that opening: a new skin instance (not yet owned), counted as dropped.
    // `prepared`: the instance a pause already wrote for this drop, given instead of a new one.
    static WeaponSavePtr Dropped(Case& opened, const WeaponPtr& skin, WeaponSavePtr prepared = nullptr);
    // One skin drawn with the case's odds, as a cell of its strip is.
    static WeaponPtr Draw(const Case& opened);
};
