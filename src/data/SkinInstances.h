#pragma once
// SkinInstances: makes owned skin instances from catalogue skins: wear, StatTrak, price and the best drop.
#include "data/PriceInterval.h"
#include "data/WeaponQuality.h"
#include "data/WeaponSave.h"

class SkinInstances {
public:
    static constexpr float STAT_TRAK_FACTOR = 1.3f;

    // A new instance of `weapon` (the very record), drawn from the shared random generator. highQuality
    // gives Factory New StatTrak; isForDrop lets it become the save's best drop. Not added to any list.
    static WeaponSavePtr InitWeaponSave(const WeaponPtr& weapon, bool highQuality, bool isForDrop);

    // The grade of a wear value; each threshold belongs to the better grade below it (0.07 is Factory New).
    static WeaponQuality QualityOf(float skinFloat);
    // The price band of a grade: its fifth of the range, Battle-Scarred the lowest.
    static PriceInterval PriceBand(const PriceInterval& range, WeaponQuality quality);
    // The stored price of a drawn base price: rounded, times 1.3 for StatTrak, rounded again.
    static float FinalPrice(float basePrice, bool isStatTrack);
};
