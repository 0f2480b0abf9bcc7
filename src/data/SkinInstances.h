#pragma once
// SkinInstances: makes owned skin instances from catalogue skins: wear, StatTrak, price and the best drop.
#include "data/PriceInterval.h"
#include "data/Save.h"
#include "data/WeaponQuality.h"
#include "data/WeaponSave.h"

class SkinInstances {
public:
    static constexpr float STAT_TRAK_FACTOR = 1.3f;
    // A drawn instance: wear from [MIN_WEAR, MAX_WEAR]; StatTrak when a draw from [0, STAT_TRAK_ROLL] is
    // at most STAT_TRAK_AT_MOST.
    static constexpr float MIN_WEAR = 0.001f, MAX_WEAR = 1.0f;
    static constexpr float STAT_TRAK_ROLL = 1000, STAT_TRAK_AT_MOST = 200;

    // A new instance of `weapon` (the very record), drawn from the shared random generator. highQuality
    // gives Factory New StatTrak; isForDrop lets it become the save's best drop. Not added to any list.
    static WeaponSavePtr InitWeaponSave(const WeaponPtr& weapon, bool highQuality, bool isForDrop);
    // A dropped instance becomes the record's best drop when it is dearer than the one there.
    static void BookBestDrop(Save& save, const WeaponSavePtr& instance);
    // A dropped instance written into a copy of the save record as kept: owned (once), collected, and
    // booked as the best drop.
    static void BookDropInto(Save& record, const WeaponSavePtr& instance);

    // The grade of a wear value; each threshold belongs to the better grade below it (0.07 is Factory New).
    static WeaponQuality QualityOf(float skinFloat);
    // The price band of a grade: its fifth of the range, Battle-Scarred the lowest.
    static PriceInterval PriceBand(const PriceInterval& range, WeaponQuality quality);
    // The share of drawn instances that get this grade (the part of the wear range it covers).
    static double QualityShare(WeaponQuality quality);
    // The share of drawn instances that are StatTrak.
    static double StatTrakShare();
    // The mean price of an instance drawn (not highQuality) from a skin of this range: over the grades'
    // shares and bands and the StatTrak share and factor. The two roundings to cents are mean-free but for
    // at most a cent each, which this leaves out.
    static double ExpectedPrice(const PriceInterval& range);
    // The stored price of a drawn base price: rounded, times 1.3 for StatTrak, rounded again.
    static float FinalPrice(float basePrice, bool isStatTrack);
};
