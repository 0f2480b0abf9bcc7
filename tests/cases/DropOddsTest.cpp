// Drop odds: the shares of the rarer classes, the roll boundaries and the advert threshold.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "cases/DropOdds.h"
#include "data/Case.h"

namespace {

// Each row is the full split of a point total over L places. The number of places is taken from
// the size of the vector passed in, so a row's length picks the case.
TEST(ComputeChances, MatchesTheTableOfShares) {
    const struct {
        int points;
        std::vector<std::vector<int>> rows;  // for L = 1 to 7
    } columns[] = {
        {220,
         {{220},
          {165, 55},
          {129, 73, 18},
          {104, 76, 34, 6},
          {86, 71, 44, 17, 2},
          {75, 65, 47, 25, 7, 1},
          {65, 59, 49, 31, 13, 3, 0}}},
        {240,
         {{240},
          {180, 60},
          {140, 80, 20},
          {113, 82, 38, 7},
          {93, 78, 48, 18, 3},
          {79, 72, 52, 28, 8, 1},
          {70, 64, 53, 34, 15, 4, 0}}},
        {350,
         {{350},
          {263, 87},
          {205, 116, 29},
          {166, 120, 54, 10},
          {136, 114, 70, 26, 4},
          {117, 103, 76, 40, 13, 1},
          {100, 94, 77, 50, 23, 6, 0}}},
    };
    for (const auto& column : columns)
        for (const auto& expected : column.rows) {
            // Starting from -1, which is in no row, makes a place that ComputeChances leaves
            // unwritten fail the comparison.
            std::vector<int> chances(expected.size(), -1);
            DropOdds::ComputeChances(chances, column.points);
            EXPECT_EQ(chances, expected) << "P = " << column.points << ", L = " << expected.size();
            // Rounding must not lose or add points: 65 + 59 + 49 + 31 + 13 + 3 + 0 is still 220.
            EXPECT_EQ(std::accumulate(chances.begin(), chances.end(), 0), column.points);
        }
}

// Adds one skin per entry and keeps the order, which the advert test relies on. Only Rarity is set
// on the skins.
Case CaseOf(std::vector<WeaponRarity> rarities) {
    Case result;
    for (auto rarity : rarities) {
        auto skin = std::make_shared<Weapon>();
        skin->Rarity = rarity;
        result.Weapons.push_back(skin);
    }
    return result;
}

// Rolls up to 780 give the lowest rarity, and the 220 points above are split as 104, 76, 34, 6.
// Running totals give the edges: 781 + 104 = 885, then 961, then 995. The last share is 6 but has
// only five rolls, since the highest is 999.
TEST(GetRarity, RollBoundariesOfASpanFromRareToExceedinglyRare) {
    const Case span = CaseOf({WeaponRarity::Rare, WeaponRarity::Mythically, WeaponRarity::Legendary,
                              WeaponRarity::Ancient, WeaponRarity::ExceedinglyRare});
    const struct {
        int first, last;
        WeaponRarity rarity;
    } bands[] = {
        {0, 780, WeaponRarity::Rare},
        {781, 884, WeaponRarity::Mythically},
        {885, 960, WeaponRarity::Legendary},
        {961, 994, WeaponRarity::Ancient},
        {995, 999, WeaponRarity::ExceedinglyRare},
    };
    for (const auto& band : bands)
        for (int roll : {band.first, band.last})
            EXPECT_EQ(DropOdds::GetRarity(span, false, roll), band.rarity) << "roll " << roll;
}

TEST(GetRarity, TheRarestOfSevenRaritiesNeverDrops) {
    // Span 0..6: the last share of the table is 1, which the running total reaches only at roll 1000.
    std::vector<int> counts(8, 0);
    // Going through every roll once turns the counts into exact widths: 781 for the lowest rarity,
    // then 75, 65, 47, 25 and 7, which already make 1000.
    for (int roll = 0; roll < DropOdds::ROLLS; ++roll)
        ++counts[static_cast<int>(
            *DropOdds::RarityForRoll(WeaponRarity::Common, WeaponRarity::ExceedinglyRare, 780, roll))];
    EXPECT_EQ(counts, (std::vector<int>{781, 75, 65, 47, 25, 7, 0, 0}));
}

TEST(GetRarity, AdvertThresholdFollowsTheFirstSkinOnly) {
    const struct {
        std::vector<WeaponRarity> skins;
        int threshold;
    } cases[] = {
        // The first skin is Uncommon: 650 even though a Common skin stands later.
        {{WeaponRarity::Uncommon, WeaponRarity::Common, WeaponRarity::Rare}, 650},
        {{WeaponRarity::Common, WeaponRarity::Rare}, 650},
        // The first skin is Rare: 760 although the lowest rarity is Common.
        {{WeaponRarity::Rare, WeaponRarity::Common}, 760},
        {{WeaponRarity::Legendary, WeaponRarity::Ancient}, 760},
    };
    for (const auto& c : cases) {
        const Case subject = CaseOf(c.skins);
        // Taken over all the skins, so it can differ from the first one: for Rare then Common the
        // threshold is 760 but the expected rarity is Common.
        WeaponRarity lowest = *std::min_element(c.skins.begin(), c.skins.end());
        EXPECT_EQ(DropOdds::GetRarity(subject, true, c.threshold), lowest);
        // The threshold itself still gives the lowest rarity; one roll more leaves it.
        EXPECT_NE(DropOdds::GetRarity(subject, true, c.threshold + 1), lowest);
        // Normal openings always use 780.
        EXPECT_EQ(DropOdds::GetRarity(subject, false, 780), lowest);
    }
}

// A result above the threshold need not be a rarity the case holds: here it is Rare with only
// Legendary skins inside.
TEST(GetRarity, ACaseOfOneRarityGivesRareAboveTheThreshold) {
    const Case single = CaseOf({WeaponRarity::Legendary, WeaponRarity::Legendary});
    EXPECT_EQ(DropOdds::GetRarity(single, false, 780), WeaponRarity::Legendary);
    EXPECT_EQ(DropOdds::GetRarity(single, false, 781), WeaponRarity::Rare);
}

}  // namespace
