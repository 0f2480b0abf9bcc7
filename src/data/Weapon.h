#pragma once
// Weapon: one skin of one weapon in the catalogue, shared by its case, Data's tables and owned instances.
#include <memory>
#include <string>

#include "data/PriceInterval.h"
#include "data/WeaponRarity.h"
#include "engine/AssetRef.h"

struct Weapon {
    std::string WeaponName;
    std::string SkinName;
    engine::Sprite SkinSprite;
    WeaponRarity Rarity = WeaponRarity::Common;
    ::PriceInterval PriceInterval;
    std::string Id;                 // computed at load, never authored
    std::string CollectionName;     // the owning case's, filled at load
    engine::Sprite CollectionIcon;  // authored but never read: views take the case's icon

    // "WeaponName SkinName" case-folded for searches, made on first use and shared by every owned
    // instance of this record.
    const std::string& FoldedNames() const;
    // The same record field for field (the search text, made from them, aside).
    bool SameRecord(const Weapon& other) const;

private:
    mutable std::string _foldedNames;
    mutable bool _folded = false;
};

using WeaponPtr = std::shared_ptr<Weapon>;
