#pragma once
// CollectionIndex: the collection book's figures: per case every skin with whether it was ever received,
// how many are owned now and the best wear owned, the case's completion, and the total over all cases.
#include <optional>
#include <vector>

#include "data/Case.h"
#include "data/Weapon.h"
#include "data/WeaponQuality.h"

struct CollectionEntry {
    WeaponPtr skin;
    bool received = false;                  // ever received (the save's CollectorWeapons)
    int owned = 0;                          // instances in the inventory now
    std::optional<WeaponQuality> bestWear;  // the best grade among those owned
};

struct CollectionPage {
    const Case* source = nullptr;
    std::vector<CollectionEntry> skins;  // by rarity, commonest first
    int received = 0;
    int Total() const { return static_cast<int>(skins.size()); }
};

class CollectionIndex {
public:
    std::vector<CollectionPage> pages;  // the case list's order, then the special cases
    int received = 0, total = 0;

    // Reads the catalogue, the collected Ids and the inventory as they stand.
    static CollectionIndex Build();
    // The cases of the book in order.
    static std::vector<const Case*> BookCases();
    const CollectionPage* PageOf(const Case* source) const;
    // "Collection 7 / 13": a case's completion.
    static std::string CaseCaption(const Case& source);
};
