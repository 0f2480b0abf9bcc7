#pragma once
// SkinFilter: which owned skins the inventory shows: a typed part of the weapon or skin name (case and
// accents of case ignored, see TextFold) and any chosen rarities (none chosen: every rarity).
#include <array>
#include <string>
#include <string_view>

#include "data/WeaponRarity.h"
#include "data/WeaponSave.h"

class SkinFilter {
public:
    void SetQuery(std::string_view typed);
    const std::string& FoldedQuery() const { return _query; }
    void ToggleRarity(WeaponRarity rarity);
    bool IsChosen(WeaponRarity rarity) const;
    // Something narrows the list.
    bool IsActive() const { return !_query.empty() || _chosen != 0; }
    bool Matches(const WeaponSave& skin) const;

private:
    std::string _query;    // folded, without blanks around it
    unsigned _chosen = 0;  // one bit per rarity
};
