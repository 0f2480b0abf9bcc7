#pragma once
// DropOdds: the rarity odds of one strip cell: a roll of 0 to 999 against the case's rarity span.
#include <optional>
#include <vector>

#include "data/WeaponRarity.h"

class Case;

class DropOdds {
public:
    static constexpr int ROLLS = 1000;

    // The rolls up to and including T give the lowest rarity: 780 normally; for an advert-rewarded
    // opening 650 when the case's first skin is below Rare, 760 otherwise.
    static int Threshold(bool highChances, WeaponRarity firstSkinRarity);
    // Fills `chances` (its size is the number of rarer classes, at least 1) with the points of the rarer
    // classes: an even split of otherChances, then halves cascaded towards the commoner classes.
    static void ComputeChances(std::vector<int>& chances, int otherChances);
    // The rarity a roll gives over the span [min, max]; nothing when the span has a single rarity.
    static std::optional<WeaponRarity> RarityForRoll(WeaponRarity min, WeaponRarity max, int threshold,
                                                     int roll);

    // The rarity a roll (0 to 999) gives in this case; nothing when its skins share one rarity.
    static std::optional<WeaponRarity> RarityOf(const Case& currentCase, bool highChances, int roll);
    // What an opening takes when RarityOf gives nothing.
    static constexpr WeaponRarity FALLBACK = WeaponRarity::Rare;
    // One draw for a cell of this case with a given roll (0 to 999). A case whose skins share one rarity
    // logs the debug line and gives FALLBACK.
    static WeaponRarity GetRarity(const Case& currentCase, bool highChances, int roll);
    // The same with a roll from the shared random generator.
    static WeaponRarity GetRarity(const Case& currentCase, bool highChances);
};
