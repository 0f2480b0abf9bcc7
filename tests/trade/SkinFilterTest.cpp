// The inventory's filter: a typed part of either name, rarity chips, and both together.
#include <gtest/gtest.h>

#include <memory>

#include "data/Weapon.h"
#include "data/WeaponSave.h"
#include "trade/SkinFilter.h"

namespace {

// Checks SkinFilter on weapon records built in memory, with no game running. A table of typed
// queries is run against one fixed skin, a new filter for each case. A second test then keeps one
// filter and changes its rarity chips and query step by step, so each expectation there depends on
// the calls before it.
WeaponSave Skin(const std::string& weapon, const std::string& skin, WeaponRarity rarity) {
    auto record = std::make_shared<Weapon>();
    record->WeaponName = weapon;
    record->SkinName = skin;
    record->Rarity = rarity;
    return WeaponSave(record);
}

struct QueryCase {
    const char* name;
    const char* typed;
    bool matches;
};

class SkinQuery : public ::testing::TestWithParam<QueryCase> {};

TEST_P(SkinQuery, MatchesEitherNameWhateverTheCase) {
    SkinFilter filter;
    filter.SetQuery(GetParam().typed);
    EXPECT_EQ(filter.Matches(Skin("MAC-10", "Ölfleck Überzug", WeaponRarity::Rare)), GetParam().matches);
}

// The query is compared with the weapon name and skin name joined by a blank, which is why "10
// ölf" finds "MAC-10 Ölfleck Überzug". Blanks around the text are dropped, and case folding has to
// cover umlauts as well as ASCII letters.
INSTANTIATE_TEST_SUITE_P(
    Typed, SkinQuery,
    ::testing::Values(QueryCase{"Nothing", "", true}, QueryCase{"OnlyBlanks", "   ", true},
                      QueryCase{"WeaponPart", "mac", true}, QueryCase{"SkinPartOtherCase", "ÜBERZ", true},
                      QueryCase{"AcrossBothNames", "10 ölf", true},
                      QueryCase{"BlanksAround", "  fleck ", true}, QueryCase{"Absent", "dragon", false}),
    [](const auto& info) { return info.param.name; });

TEST(SkinFilter, ChipsKeepTheChosenRaritiesAndCombineWithTheQuery) {
    SkinFilter filter;
    const WeaponSave rare = Skin("Nova", "Reed Bed", WeaponRarity::Rare);
    const WeaponSave ancient = Skin("Nova", "Storm Surge", WeaponRarity::Ancient);
    filter.ToggleRarity(WeaponRarity::Ancient);
    EXPECT_FALSE(filter.Matches(rare));
    EXPECT_TRUE(filter.Matches(ancient));
    filter.ToggleRarity(WeaponRarity::Rare);
    EXPECT_TRUE(filter.Matches(rare));
    filter.SetQuery("reed");
    EXPECT_TRUE(filter.Matches(rare));
    EXPECT_FALSE(filter.Matches(ancient));
    // Ancient is still chosen here, so the rare skin fails on its rarity although "reed" matches
    // its name.
    filter.ToggleRarity(WeaponRarity::Rare);  // off again
    EXPECT_FALSE(filter.Matches(rare));
    EXPECT_TRUE(filter.IsActive());
}

}  // namespace
