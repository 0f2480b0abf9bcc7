// The crash point: seed text from the clock, its hash, and the integer formula with its house edge.
#include <gtest/gtest.h>

#include <string>

#include "casino/CrashPoint.h"
#include "data/DateText.h"
#include "data/NumberText.h"

namespace {

struct SeedCase {
    const char* seed;
    const char* hashStart;
    bool houseWins;
    long long h, q, k, r;
    float point;
    const char* text;  // as the game writes it
};
// Rows without a hash start or formula steps check the point alone.

class CrashPointSeedTest : public ::testing::TestWithParam<SeedCase> {};

TEST_P(CrashPointSeedTest, HashAndFormulaGiveThePoint) {
    const SeedCase& row = GetParam();
    const std::string hash = CrashPoint::Hash(row.seed);
    ASSERT_EQ(hash.size(), 64u);
    if (*row.hashStart) {
        EXPECT_EQ(hash.substr(0, 13), row.hashStart);
    }
    const CrashPoint::Reading reading = CrashPoint::Read(hash);
    EXPECT_EQ(reading.houseWins, row.houseWins);
    if (row.r != 0) {
        EXPECT_EQ(reading.h, row.h);
        EXPECT_EQ(reading.q, row.q);
        EXPECT_EQ(reading.k, row.k);
        EXPECT_EQ(reading.r, row.r);
    }
    EXPECT_EQ(reading.point, row.point);
    EXPECT_EQ(CrashPoint::FromHash(hash), row.point);
    EXPECT_EQ(CrashPoint::Text(reading.point), row.text);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, CrashPointSeedTest,
    ::testing::Values(
        SeedCase{"638400000000000003", "0ad31f9384bb7", false, 190430146218935, 23, 10, 172, 1.72f, "1.72"},
        // First digit 8 or above: the 52-bit reading is negative, h its absolute value.
        SeedCase{"638400000000000006", "fd75daf7bd4ec", false, 44677600652052, 100, 10, 110, 1.1f, "1.1"},
        SeedCase{"638400000000000000", "a2460813ad5d3", false, 1648852956686893, 2, 1, 157, 1.57f, "1.57"},
        SeedCase{"638400000000000030", "6789e0a65c9b2", true, 0, 0, 0, 0, 1, "1"},
        // Negative as a whole: its unsigned value leaves 31 when divided by 33.
        SeedCase{"638400000000000048", "e0e73b3ea9d6b", true, 0, 0, 0, 0, 1, "1"},
        SeedCase{"638400000000000199", "", false, 0, 0, 0, 0, 1.01f, "1.01"}),
    [](const auto& info) { return std::string("Seed") + info.param.seed; });

TEST(CrashPointTest, ThirteenZeroDigitsGiveOneInsteadOfDividingByZero) {
    // Not divisible by 33 as a whole, so the formula is reached with h = 0.
    const std::string hash = std::string(13, '0') + std::string(51, '1');
    const CrashPoint::Reading reading = CrashPoint::Read(hash);
    EXPECT_FALSE(reading.houseWins);
    EXPECT_EQ(reading.h, 0);
    EXPECT_EQ(reading.point, 1.0f);
}

TEST(CrashPointTest, LargestReadingStaysWithinTheFormula) {
    // h = 1: q = E, k = 10, g = 10, r = (100E - 10) / (E - 10).
    const CrashPoint::Reading one = CrashPoint::Read("0000000000001" + std::string(51, '0'));
    EXPECT_EQ(one.h, 1);
    EXPECT_EQ(one.r, 100);
    // h = 2^51 (first digit 8, all others 0): P = 2^51 - 2^52, so h = 2^51, q = 2, k = 1.
    const CrashPoint::Reading half = CrashPoint::Read("8000000000000" + std::string(50, '0') + "1");
    EXPECT_EQ(half.h, CrashPoint::E / 2);
    EXPECT_EQ(half.k, 1);
    EXPECT_EQ(half.r, 199);
    EXPECT_EQ(half.point, 1.99f);
}

TEST(CrashPointTest, SeedTextCountsTicksSinceTheFirstOfJanuaryOfYearOne) {
    using namespace std::chrono;
    const engine::LocalTime epoch{};
    EXPECT_EQ(CrashPoint::SeedText(epoch), "621355968000000000");
    const auto when = DateText::Parse("2023-12-31 00:00:00");
    ASSERT_TRUE(when);
    // 2023-12-31 is 738884 days after 0001-01-01.
    EXPECT_EQ(CrashPoint::SeedText(engine::LocalTime(*when)), "638395776000000000");
    EXPECT_EQ(CrashPoint::SeedText(engine::LocalTime(*when) + milliseconds(1)), "638395776000010000");
}

TEST(CrashPointTest, OnlyWholeDecimalNumbersAreSeeds) {
    for (const char* good : {"0", "638400000000000003", "0012", "99999999999999999999999999"})
        EXPECT_TRUE(CrashPoint::IsSeedText(good)) << good;
    for (const char* bad : {"", "-1", "+1", "1.5", "1e5", " 12", "12 ", "0x10", "abc", "١٢"})
        EXPECT_FALSE(CrashPoint::IsSeedText(bad)) << bad;
}

}  // namespace
