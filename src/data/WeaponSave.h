#pragma once
// WeaponSave: one owned skin instance: its catalogue skin, wear, StatTrak mark and price.
#include <memory>
#include <string>

#include "data/Weapon.h"
#include "data/WeaponQuality.h"

class WeaponSave {
public:
    // An instance of an empty skin record.
    WeaponSave();
    // An instance of a catalogue skin (the very record), taking its Id and collection.
    explicit WeaponSave(WeaponPtr wp);
    // Only the Id set; the empty best drop is WeaponSave("").
    explicit WeaponSave(std::string id);

    // Orders by rarity, then by price; equal prices compare equal whatever the rarities.
    int CompareTo(const WeaponSave& other) const;

    WeaponPtr Weapon;  // never null: in memory the catalogue record, after a load a copy from the file
    std::string Id;
    std::string CollectionName;
    bool IsStatTrack = false;
    float SkinFloat = 0;
    float Price = 0;
    ::WeaponQuality WeaponQuality = WeaponQuality::BattleScarred;
};

using WeaponSavePtr = std::shared_ptr<WeaponSave>;
