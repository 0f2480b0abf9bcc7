/*
 * Turns one index entry into a cell, where received sets the picture's brightness and the owned
 * count and best wear set the texts. The entry's skin must not be null, while unset widgets are
 * skipped.
 */
#include "cases/CollectionSkinViewer.h"

#include "ui/RarityLook.h"

void CollectionSkinViewer::Show(const CollectionEntry& entry) {
    const Weapon& skin = *entry.skin;
    if (_picture) {
        _picture->sprite = skin.SkinSprite;
        _picture->gameObject()->SetAlpha(entry.received ? 1.0f : DIMMED);
    }
    if (_weaponName) _weaponName->SetText(skin.WeaponName);
    if (_skinName) _skinName->SetText(skin.SkinName);
    if (_look) {
        if (_frame) _look->Tint(_frame->color, skin.Rarity);
        if (_rarityName) {
            _rarityName->SetText(_look->NameOf(skin.Rarity));
            _look->Tint(_rarityName->color, skin.Rarity);
        }
    }
    if (_owned) {
        // The owned count is tested first: 3 gives "Owned: 3", while 0 gives "None owned now" if
        // the skin was ever received.
        _owned->SetText(entry.owned > 0  ? "Owned: " + std::to_string(entry.owned)
                        : entry.received ? "None owned now"
                                         : "Not received yet");
        _owned->color = entry.owned > 0 ? _ownedColor : _missingColor;
    }
    if (_bestWear) {
        _bestWear->gameObject()->SetActive(entry.bestWear.has_value());
        if (entry.bestWear) _bestWear->SetText("Best: " + QualityName(*entry.bestWear));
    }
}

// Reads the alpha that Show set on the picture, so without a picture the answer is false.
bool CollectionSkinViewer::Dimmed() const { return _picture && _picture->gameObject()->Alpha() < 1.0f; }
