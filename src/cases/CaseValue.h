#pragma once
// CaseValue: what a case gives: the exact rarity odds of a drop and the mean price of one drop, worked
// out from the very rules an opening draws with.
#include <optional>
#include <vector>

#include "data/Case.h"
#include "data/WeaponRarity.h"

class CaseValue {
public:
    struct Odds {
        WeaponRarity rarity;
        int rolls;  // of DropOdds::ROLLS
    };

    // The rarities a drop can have, rarest last, with how many of the rolls give each; they sum to ROLLS.
    static std::vector<Odds> Chances(const Case& currentCase, bool highChances);
    // The mean price of one drop: over the rarity odds, the skins a rarity picks from and the mean price
    // of an instance of each.
    static double ExpectedDropPrice(const Case& currentCase, bool highChances);
    // What one unit of money spent on a normal opening brings back on average; nothing for a free case.
    static std::optional<double> ReturnPerUnit(const Case& currentCase);
};
