/*
 * Turns a catalogue skin into an owned instance: wear decides the grade, the grade picks a price
 * band, and StatTrak raises the price drawn from it. The share and expected price functions
 * compute the averages of those same draws from the same constants, so a change to the drawing
 * must be matched there. Drops are booked into the live save or a given record.
 */
#include "data/SkinInstances.h"

#include <algorithm>

#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "engine/Random.h"

namespace {
// The highest wear of each grade, from the best grade down; every wear above the last is Battle-Scarred.
constexpr struct {
    float upTo;
    WeaponQuality quality;
} kGrades[] = {{0.07f, WeaponQuality::FactoryNew},
               {0.2f, WeaponQuality::MinimalWear},
               {0.4f, WeaponQuality::FieldTested},
               {0.5f, WeaponQuality::WellWorn}};
}  // namespace

WeaponQuality SkinInstances::QualityOf(float skinFloat) {
    for (const auto& grade : kGrades)
        if (skinFloat <= grade.upTo) return grade.quality;
    return WeaponQuality::BattleScarred;
}

double SkinInstances::QualityShare(WeaponQuality quality) {
    // Battle-Scarred matches no entry, so it keeps the last threshold as its start: (1.0 - 0.5) /
    // 0.999, about 0.5005. Minimal Wear gets (0.2 - 0.07) / 0.999, about 0.13.
    double from = MIN_WEAR, to = MAX_WEAR;
    for (const auto& grade : kGrades) {
        if (grade.quality == quality) {
            to = grade.upTo;
            break;
        }
        from = grade.upTo;
    }
    return std::clamp((to - from) / (MAX_WEAR - MIN_WEAR), 0.0, 1.0);
}

double SkinInstances::StatTrakShare() { return STAT_TRAK_AT_MOST / STAT_TRAK_ROLL; }

double SkinInstances::ExpectedPrice(const PriceInterval& range) {
    double base = 0;
    for (int q = 0; q < kQualityCount; ++q) {
        const PriceInterval band = PriceBand(range, static_cast<WeaponQuality>(q));
        base += QualityShare(static_cast<WeaponQuality>(q)) * (double{band.MinPrice} + band.MaxPrice) / 2;
    }
    const double statTrak = StatTrakShare();
    // With a share of 0.2 and a factor of 1.3 the base is multiplied by 0.8 + 0.26 = 1.06.
    return base * (1 - statTrak + statTrak * STAT_TRAK_FACTOR);
}

PriceInterval SkinInstances::PriceBand(const PriceInterval& range, WeaponQuality quality) {
    // The enum's number picks the fifth: for a range of 10 to 60, value 0 gives 10 to 20 and value
    // 4 gives 50 to 60.
    const float step = (range.MaxPrice - range.MinPrice) / 5;
    const auto q = static_cast<float>(static_cast<int>(quality));
    return {range.MinPrice + step * q, range.MinPrice + step * (q + 1)};
}

float SkinInstances::FinalPrice(float basePrice, bool isStatTrack) {
    // For example 10.038 becomes 10.04, then 13.052 with StatTrak, stored as 13.05.
    float price = static_cast<float>(NumberText::Round(basePrice, 2));
    price *= isStatTrack ? STAT_TRAK_FACTOR : 1.0f;
    return static_cast<float>(NumberText::Round(price, 2));
}

WeaponSavePtr SkinInstances::InitWeaponSave(const WeaponPtr& weapon, bool highQuality, bool isForDrop) {
    auto& random = engine::Random::Shared();
    auto instance = std::make_shared<WeaponSave>(weapon);
    if (highQuality) {
        instance->SkinFloat = random.Range(0.001f, 0.07f);
        instance->WeaponQuality = WeaponQuality::FactoryNew;
        instance->IsStatTrack = true;
    } else {
        instance->SkinFloat = random.Range(MIN_WEAR, MAX_WEAR);
        instance->WeaponQuality = QualityOf(instance->SkinFloat);
        instance->IsStatTrack = random.Range(0.0f, STAT_TRAK_ROLL) <= STAT_TRAK_AT_MOST;
    }
    // Needs the grade and StatTrak flag set above.
    const PriceInterval band = PriceBand(instance->Weapon->PriceInterval, instance->WeaponQuality);
    instance->Price = FinalPrice(random.Range(band.MinPrice, band.MaxPrice), instance->IsStatTrack);

    if (isForDrop) BookBestDrop(PlayerData::Save, instance);
    return instance;
}

void SkinInstances::BookDropInto(Save& record, const WeaponSavePtr& instance) {
    auto& skins = record.Weapons;
    // Compares pointers, so separate instances of the same skin are all kept.
    if (std::find(skins.begin(), skins.end(), instance) == skins.end()) skins.push_back(instance);
    BookBestDrop(record, instance);
    auto& collected = record.CollectorWeapons;
    // Collected skins are matched by Id, so a second copy adds nothing.
    if (std::find(collected.begin(), collected.end(), instance->Id) == collected.end())
        collected.push_back(instance->Id);
}

void SkinInstances::BookBestDrop(Save& save, const WeaponSavePtr& instance) {
    auto& best = save.BestDrop;
    // A best drop with an empty Id counts as none; on equal prices the earlier drop stays.
    if (!best || best->Id.empty() || instance->Price > best->Price) best = instance;
}
