#include "data/SkinTitle.h"

std::string SkinTitle(const Weapon& skin, const std::string& collectionName) {
    return skin.WeaponName + " | " + skin.SkinName + "\n<size=45>" + collectionName + "</size>";
}
