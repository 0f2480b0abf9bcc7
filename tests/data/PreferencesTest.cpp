// The preferences file: what it keeps, and the defaults that a missing or broken file falls back to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/Preferences.h"

namespace fs = std::filesystem;

namespace {

// Feeds the preferences reader broken texts, a missing file and a partial object, and checks what
// it falls back to. FromText takes a text and Read a path, and in these cases both give usable
// preferences with no error to handle. The tests also send one full set of choices through Write
// and Read, and check when AsksBeforeSale asks.
struct BrokenCase {
    const char* name;
    const char* text;
};

class BrokenPreferences : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenPreferences, GiveTheDefaults) {
    const Preferences read = Preferences::FromText(GetParam().text);
    const Preferences defaults;
    EXPECT_EQ(read.SaleCheck, defaults.SaleCheck);
    EXPECT_FLOAT_EQ(read.SaleThreshold, Preferences::kDefaultSaleThreshold);
    EXPECT_EQ(read.ReducedMotion, false);
    EXPECT_EQ(read.HighContrast, false);
}

// The first four texts yield no JSON object at all. The last three do, but with values of the
// wrong type or out of range: the number 1 is not taken for true, nor the string "5" for a
// threshold, and -3 and 1e300 give way to the default of 10.
INSTANTIATE_TEST_SUITE_P(
    Texts, BrokenPreferences,
    ::testing::Values(BrokenCase{"Empty", ""}, BrokenCase{"CutShort", "{\"SaleCheck\":fal"},
                      BrokenCase{"NotAnObject", "[true,5]"}, BrokenCase{"Binary", "\x01\xff\xfe"},
                      BrokenCase{"WrongTypes", R"({"SaleCheck":"no","SaleThreshold":"5","ReducedMotion":1})"},
                      BrokenCase{"NegativeThreshold", R"({"SaleThreshold":-3})"},
                      BrokenCase{"HugeThreshold", R"({"SaleThreshold":1e300})"}),
    [](const auto& info) { return info.param.name; });

TEST(PreferencesFile, KeepsEveryChoiceAcrossAWriteAndARead) {
    const fs::path folder = fs::path(::testing::TempDir()) / "lootline-preferences";
    fs::create_directories(folder);
    const fs::path file = folder / Preferences::kFileName;
    // Every choice is set to something other than its default, so a value that Write or Read
    // dropped would show.
    Preferences chosen;
    chosen.SaleCheck = false;
    chosen.SaleThreshold = 25.5f;
    chosen.ReducedMotion = true;
    chosen.HighContrast = true;
    std::string error;
    ASSERT_TRUE(chosen.Write(file, error)) << error;
    EXPECT_FALSE(fs::exists(folder / "preferences.json.tmp"));

    const Preferences read = Preferences::Read(file);
    EXPECT_FALSE(read.SaleCheck);
    EXPECT_FLOAT_EQ(read.SaleThreshold, 25.5f);
    EXPECT_TRUE(read.ReducedMotion);
    EXPECT_TRUE(read.HighContrast);
    fs::remove_all(folder);
}

TEST(PreferencesFile, AMissingFileGivesTheDefaultsAndAMissingMemberKeepsItsDefault) {
    EXPECT_TRUE(Preferences::Read("/nonexistent/lootline/preferences.json").SaleCheck);
    const Preferences partial = Preferences::FromText(R"({"ReducedMotion":true})");
    EXPECT_TRUE(partial.ReducedMotion);
    EXPECT_TRUE(partial.SaleCheck);
    EXPECT_FLOAT_EQ(partial.SaleThreshold, 10);
}

TEST(PreferencesFile, TheSaleCheckAsksFromTheThresholdUpAndNeverWhenOff) {
    // The limit belongs to the asking side: 9.99 passes at the default of 10, and 10 itself asks.
    Preferences preferences;
    EXPECT_FALSE(preferences.AsksBeforeSale(9.99f));
    EXPECT_TRUE(preferences.AsksBeforeSale(10));
    EXPECT_TRUE(preferences.AsksBeforeSale(1000));
    preferences.SaleCheck = false;
    EXPECT_FALSE(preferences.AsksBeforeSale(1000));
}

}  // namespace
