#pragma once
// CollectionSkinViewer: one skin in the collection book: its picture (dimmed while never received), name,
// rarity, how many are owned and the best wear owned.
#include "cases/CollectionIndex.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Label.h"

struct RarityLook;

class CollectionSkinViewer : public engine::Component {
public:
    static constexpr float DIMMED = 0.3f;  // the picture's alpha while the skin was never received

    // Set by the layout.
    engine::Image* _frame = nullptr;  // in the rarity's colour
    engine::Image* _picture = nullptr;
    engine::Label* _weaponName = nullptr;
    engine::Label* _skinName = nullptr;
    engine::Label* _rarityName = nullptr;
    engine::Label* _owned = nullptr;  // "Owned: 3", "None owned now" or "Not received yet"
    engine::Label* _bestWear = nullptr;
    engine::Color _ownedColor{255, 255, 255, 255}, _missingColor{255, 255, 255, 255};
    const RarityLook* _look = nullptr;

    void Show(const CollectionEntry& entry);
    bool Dimmed() const;
};
