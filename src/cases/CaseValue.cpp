/*
 * Works out odds by running every possible roll through DropOdds once and counting the results, so
 * they are exact rather than sampled. Prices build on that count, using the same candidate skins
 * as CaseOpen.
 */
#include "cases/CaseValue.h"

#include <array>

#include "cases/CaseOpen.h"
#include "cases/DropOdds.h"
#include "data/SkinInstances.h"

std::vector<CaseValue::Odds> CaseValue::Chances(const Case& currentCase, bool highChances) {
    std::array<int, kRarityCount> rolls{};
    for (int roll = 0; roll < DropOdds::ROLLS; ++roll) {
        // A roll that yields no rarity counts as FALLBACK, which keeps the sum at ROLLS.
        const WeaponRarity rarity =
            DropOdds::RarityOf(currentCase, highChances, roll).value_or(DropOdds::FALLBACK);
        ++rolls[static_cast<std::size_t>(rarity)];
    }
    std::vector<Odds> odds;
    for (int r = 0; r < kRarityCount; ++r)
        if (rolls[static_cast<std::size_t>(r)] > 0)
            odds.push_back({static_cast<WeaponRarity>(r), rolls[static_cast<std::size_t>(r)]});
    return odds;
}

// Each rarity's mean price is weighted by its share: means of 2 at 900 rolls and 30 at 100 give
// 1.8 + 3 = 4.8.
double CaseValue::ExpectedDropPrice(const Case& currentCase, bool highChances) {
    double total = 0;
    for (const Odds& odds : Chances(currentCase, highChances)) {
        const std::vector<WeaponPtr> skins = CaseOpen::Candidates(odds.rarity, currentCase);
        // Candidates falls back to the nearest rarity, so this happens only for a case without
        // skins, whose total stays 0.
        if (skins.empty()) continue;
        double mean = 0;
        for (const WeaponPtr& skin : skins) mean += SkinInstances::ExpectedPrice(skin->PriceInterval);
        // Equal weights match the uniform pick in GetWeaponByRarity.
        mean /= static_cast<double>(skins.size());
        total += mean * odds.rolls / DropOdds::ROLLS;
    }
    return total;
}

std::optional<double> CaseValue::ReturnPerUnit(const Case& currentCase) {
    if (currentCase.CasePrice <= 0) return std::nullopt;
    return ExpectedDropPrice(currentCase, false) / currentCase.CasePrice;
}
