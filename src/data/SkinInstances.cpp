#include "data/SkinInstances.h"

#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "engine/Random.h"

WeaponQuality SkinInstances::QualityOf(float skinFloat) {
    if (skinFloat <= 0.07f) return WeaponQuality::FactoryNew;
    if (skinFloat <= 0.2f) return WeaponQuality::MinimalWear;
    if (skinFloat <= 0.4f) return WeaponQuality::FieldTested;
    if (skinFloat <= 0.5f) return WeaponQuality::WellWorn;
    return WeaponQuality::BattleScarred;
}

PriceInterval SkinInstances::PriceBand(const PriceInterval& range, WeaponQuality quality) {
    const float step = (range.MaxPrice - range.MinPrice) / 5;
    const auto q = static_cast<float>(static_cast<int>(quality));
    return {range.MinPrice + step * q, range.MinPrice + step * (q + 1)};
}

float SkinInstances::FinalPrice(float basePrice, bool isStatTrack) {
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
        instance->SkinFloat = random.Range(0.001f, 1.0f);
        instance->WeaponQuality = QualityOf(instance->SkinFloat);
        instance->IsStatTrack = random.Range(0.0f, 1000.0f) <= 200.0f;
    }
    const PriceInterval band = PriceBand(instance->Weapon->PriceInterval, instance->WeaponQuality);
    instance->Price = FinalPrice(random.Range(band.MinPrice, band.MaxPrice), instance->IsStatTrack);

    auto& best = PlayerData::Save.BestDrop;
    if (isForDrop && (!best || best->Id.empty() || instance->Price > best->Price)) best = instance;
    return instance;
}
