/*
 * Turns a roll into a rarity for a case. Rolls up to a threshold give the case's lowest rarity,
 * and the rest is shared among the steps above it, falling towards the top. RarityOf finds the
 * case's range and threshold, and GetRarity puts FALLBACK where no rarity results.
 */
#include "cases/DropOdds.h"

#include <algorithm>
#include <iostream>

#include "data/Case.h"
#include "engine/Random.h"

int DropOdds::Threshold(bool highChances, WeaponRarity firstSkinRarity) {
    if (!highChances) return 780;
    return firstSkinRarity < WeaponRarity::Rare ? 650 : 760;
}

void DropOdds::ComputeChances(std::vector<int>& chances, int otherChances) {
    const int length = static_cast<int>(chances.size());
    if (length == 0) return;
    std::fill(chances.begin(), chances.end(), otherChances / length);
    chances[0] += otherChances % length;
    // Each step passes the larger half of its share to the one below, so the sum is kept. Sharing
    // 220 among three starts at 74, 73, 73 and ends at 129, 73, 18.
    for (int pass = 0; pass < length; ++pass)
        for (int k = length - 1; k > pass; --k) {
            const int c = chances[k];
            chances[k - 1] += c - c / 2;
            chances[k] = c / 2;
        }
}

std::optional<WeaponRarity> DropOdds::RarityForRoll(WeaponRarity min, WeaponRarity max, int threshold,
                                                    int roll) {
    if (roll <= threshold) return min;
    const int length = static_cast<int>(max) - static_cast<int>(min);
    // With a single rarity there is no step above to take a roll past the threshold.
    if (length <= 0) return std::nullopt;
    std::vector<int> chances(length);
    ComputeChances(chances, ROLLS - threshold);
    int total = threshold;
    for (int j = 1; j <= length; ++j) {
        total += chances[j - 1];
        // With threshold 780 and shares 129, 73 and 18, roll 909 gives the first step above min
        // and 910 the second.
        if (total >= roll) return static_cast<WeaponRarity>(static_cast<int>(min) + j);
    }
    return std::nullopt;
}

std::optional<WeaponRarity> DropOdds::RarityOf(const Case& currentCase, bool highChances, int roll) {
    // Both start at opposite ends so that the skins pull them into place.
    WeaponRarity min = WeaponRarity::Immortal, max = WeaponRarity::Common;
    for (const auto& skin : currentCase.Weapons) {
        min = std::min(min, skin->Rarity);
        max = std::max(max, skin->Rarity);
    }
    const WeaponRarity first = currentCase.Weapons.empty() ? min : currentCase.Weapons.front()->Rarity;
    return RarityForRoll(min, max, Threshold(highChances, first), roll);
}

WeaponRarity DropOdds::GetRarity(const Case& currentCase, bool highChances, int roll) {
    if (auto rarity = RarityOf(currentCase, highChances, roll)) return *rarity;
    std::clog << "IMPOSSIBLE SUKA\n";
    return FALLBACK;
}

WeaponRarity DropOdds::GetRarity(const Case& currentCase, bool highChances) {
    return GetRarity(currentCase, highChances, engine::Random::Shared().Range(0, ROLLS));
}
