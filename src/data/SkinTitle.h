#pragma once
// SkinTitle: the one title of a skin on every details view: its names, then its collection smaller.
#include <string>

#include "data/Weapon.h"

// "WeaponName | SkinName\n<size=45>CollectionName</size>". The collection is passed in: the drop view
// names the catalogue record's, the inventory the owned copy's.
std::string SkinTitle(const Weapon& skin, const std::string& collectionName);
