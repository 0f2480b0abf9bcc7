#include "data/SkinTitle.h"

#include "engine/TextMarkup.h"

// The names come from the catalogue or, for an owned skin, from the save file: shown as they are.
std::string SkinTitle(const Weapon& skin, const std::string& collectionName) {
    using engine::TextMarkup;
    return TextMarkup::Literal(skin.WeaponName + " | " + skin.SkinName) + "\n<size=45>" +
           TextMarkup::Literal(collectionName) + "</size>";
}
