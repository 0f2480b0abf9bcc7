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
