// The upgrader's rules: bases, target bands, the chance and its label, where the arrow stops and the odds
// over every stop.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "trade/UpgraderOdds.h"

namespace {

// Checks the arithmetic of the upgrader without a game: which prices may be staked, which targets
// a base reaches, the rounded chance and the stop of the arrow. The tables lean on their edges,
// since the prices, bands and stops next to a limit decide who may play and who wins. The last
// test joins the parts by running all the stops through LandingPoint and IsWin and counting the
// wins for a chance.
struct BaseCase {
    float price;
    bool isBase;
};

class UpgraderBaseTest : public ::testing::TestWithParam<BaseCase> {};

TEST_P(UpgraderBaseTest, OnlyPricesStrictlyBetweenTheLimitsMayBeRisked) {
    EXPECT_EQ(UpgraderOdds::IsBase(GetParam().price), GetParam().isBase) << GetParam().price;
}

// Both limits are excluded: 0.5 and 300 are refused, while 0.51 and 299.99 pass. NaN compares
// false with both limits, so the check has to ask whether a price is inside them; asking whether
// it is outside would let NaN through.
INSTANTIATE_TEST_SUITE_P(Upgrader, UpgraderBaseTest,
                         ::testing::Values(BaseCase{0.5f, false}, BaseCase{0.51f, true},
                                           BaseCase{299.99f, true}, BaseCase{300, false}, BaseCase{0, false},
                                           BaseCase{1000, false},
                                           BaseCase{std::numeric_limits<float>::quiet_NaN(), false}));

// The limits are the prices at which the chance is 60 and 3 percent: 10 / 0.6 = 16.6667 and 10 /
// 0.03 = 333.333.
TEST(UpgraderOdds, ABaseOfTenTakesTargetsFromAbout16_67To333_33) {
    EXPECT_NEAR(UpgraderOdds::MinTargetPrice(10), 16.6667f, 1e-3f);
    EXPECT_NEAR(UpgraderOdds::MaxTargetPrice(10), 333.333f, 1e-3f);
}

struct BandCase {
    float target;
    int band;
};

class UpgraderBandTest : public ::testing::TestWithParam<BandCase> {};

// For a base of 10: band 1 from 1000/60 up to 1000/45, band 2 up to 1000/25, band 3 up to 1000/3 included.
TEST_P(UpgraderBandTest, EachTargetPriceFallsInOneBandOrNone) {
    EXPECT_EQ(UpgraderOdds::Band(10, GetParam().target), GetParam().band) << GetParam().target;
}

// An inner edge belongs to the band it opens: 1000/45 is 22.222..., so 22.22 is still band 1 and
// the edge itself is band 2. Band 0 means no band, below the range as well as above it.
INSTANTIATE_TEST_SUITE_P(Upgrader, UpgraderBandTest,
                         ::testing::Values(BandCase{16.66f, 0}, BandCase{1000.0f / 60, 1}, BandCase{20, 1},
                                           BandCase{22.22f, 1}, BandCase{1000.0f / 45, 2}, BandCase{30, 2},
                                           BandCase{39.99f, 2}, BandCase{40, 3}, BandCase{333.33f, 3},
                                           BandCase{1000.0f / 3, 3}, BandCase{333.34f, 0}, BandCase{5, 0}));

struct ChanceCase {
    float base, target;
    float chance;
    const char* type;
};

class UpgraderChanceTest : public ::testing::TestWithParam<ChanceCase> {};

TEST_P(UpgraderChanceTest, TheChanceHasOneDecimalAndItsLabel) {
    const ChanceCase& c = GetParam();
    const float chance = UpgraderOdds::Chance(c.base, c.target);
    EXPECT_FLOAT_EQ(chance, c.chance);
    EXPECT_EQ(UpgraderOdds::ChanceType(chance), c.type);
}

// The chance is base / target in percent, rounded to one decimal: 10 / 39.9 = 25.06 becomes 25.1.
// The label limits count downwards, so exactly 45.0 is still medium and exactly 25.0 is low, while
// 25.1 is already medium.
INSTANTIATE_TEST_SUITE_P(Upgrader, UpgraderChanceTest,
                         ::testing::Values(ChanceCase{10, 20, 50.0f, "high chance"},
                                           ChanceCase{10, 40, 25.0f, "low chance"},
                                           ChanceCase{10, 30, 33.3f, "medium chance"},
                                           ChanceCase{9, 20, 45.0f, "medium chance"},  // exactly 45.0
                                           ChanceCase{10, 22, 45.5f, "high chance"},   // 45.4545...
                                           ChanceCase{10, 39.9f, 25.1f, "medium chance"},
                                           ChanceCase{1, 33.3f, 3.0f, "low chance"},
                                           ChanceCase{0.6f, 1, 60.0f, "high chance"}));

TEST(UpgraderOdds, TheCircleFillsToTheChanceInThousandths) {
    EXPECT_FLOAT_EQ(UpgraderOdds::FillOf(33.3f), 0.333f);
    EXPECT_FLOAT_EQ(UpgraderOdds::FillOf(60), 0.6f);
    EXPECT_FLOAT_EQ(UpgraderOdds::FillOf(3), 0.03f);
}

struct StopCase {
    float degrees;
    double point;
};

class UpgraderStopTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(UpgraderStopTest, TheStopIsMeasuredClockwiseFromTheStartInPercent) {
    EXPECT_DOUBLE_EQ(UpgraderOdds::LandingPoint(GetParam().degrees), GetParam().point) << GetParam().degrees;
}

// Two full turns, 720 degrees, come off first and the rest is a share of 360, rounded to one
// decimal: 731 leaves 11, and 11 / 360 = 3.06 gives 3.1. A stop at 1080 is the full circle and
// counts as 100, not 0.
INSTANTIATE_TEST_SUITE_P(Upgrader, UpgraderStopTest,
                         ::testing::Values(StopCase{721, 0.3}, StopCase{730, 2.8}, StopCase{731, 3.1},
                                           StopCase{810, 25.0}, StopCase{900, 50.0}, StopCase{936, 60.0},
                                           StopCase{937, 60.3}, StopCase{1079, 99.7}, StopCase{1080, 100.0}));

struct OddsCase {
    float chance;
    int wins;  // of the 360 equally likely stops
};

class UpgraderWinOddsTest : public ::testing::TestWithParam<OddsCase> {};

TEST_P(UpgraderWinOddsTest, TheWinningStopsAreTheShareOfTheCircleTheChanceFills) {
    int wins = 0;
    for (int a = UpgraderOdds::MIN_SPIN; a <= UpgraderOdds::MAX_SPIN; ++a)
        wins += UpgraderOdds::IsWin(UpgraderOdds::LandingPoint(static_cast<float>(a)), GetParam().chance);
    EXPECT_EQ(wins, GetParam().wins) << GetParam().chance;
}

// A stop equal to the chance wins, so 60 percent takes all 216 degrees up to 60.0. For 3 percent
// the tenth stop is 2.8 and the eleventh 3.1, which leaves 10. For 33.3 the stop at 120 degrees
// rounds to 33.3 as a double, just above the float 33.3f, so 119 win.
INSTANTIATE_TEST_SUITE_P(Upgrader, UpgraderWinOddsTest,
                         ::testing::Values(OddsCase{60.0f, 216}, OddsCase{3.0f, 10}, OddsCase{50.0f, 180},
                                           OddsCase{33.3f, 119}, OddsCase{25.0f, 90}));

}  // namespace
