#include "data/Weapon.h"

#include "data/TextFold.h"

const std::string& Weapon::FoldedNames() const {
    // Names are set at load and never change afterwards, so the fold made once stays right.
    if (!_folded) {
        _foldedNames = TextFold::Fold(WeaponName + " " + SkinName);
        _folded = true;
    }
    return _foldedNames;
}

bool Weapon::SameRecord(const Weapon& other) const {
    return WeaponName == other.WeaponName && SkinName == other.SkinName && SkinSprite == other.SkinSprite &&
           Rarity == other.Rarity && PriceInterval.MinPrice == other.PriceInterval.MinPrice &&
           PriceInterval.MaxPrice == other.PriceInterval.MaxPrice && Id == other.Id &&
           CollectionName == other.CollectionName && CollectionIcon == other.CollectionIcon;
}
