/*
 * Checks the command-line parser and the frame-time figures without starting the game. Parse takes
 * the arguments as a list of strings and answers with an optional set of options; when that is
 * empty, the error string passed by reference says why, so the checks print or search it. The
 * FrameProfile checks feed samples in directly and read the percentiles, the maximum and the
 * summary line back.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "app/FrameProfile.h"
#include "data/DateText.h"

TEST(AppOptions, ReadsEveryOptionInBothSpellings) {
    std::string error;
    // Values come both as the next argument (--script tour.script) and after an equals sign
    // (--frames=3). The seed is the largest unsigned 64-bit number, so reading it through a signed
    // or floating type would fail here.
    const auto options =
        AppOptions::Parse({"--headless", "--script", "tour.script", "--data-dir=/tmp/d", "--seed",
                           "18446744073709551615", "--offline", "--now", "2026-12-23 12:00:00", "--frames=3",
                           "--profile", "--assets", LOOTLINE_ASSET_DIR, "--version"},
                          error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->script, "tour.script");
    EXPECT_EQ(options->dataDir, "/tmp/d");
    EXPECT_EQ(options->seed, 18446744073709551615ull);
    EXPECT_TRUE(options->offline);
    ASSERT_TRUE(options->now);
    EXPECT_EQ(DateText::Format(*options->now), "2026-12-23 12:00:00");
    EXPECT_EQ(options->frames, 3);
    EXPECT_TRUE(options->profile);
    EXPECT_FALSE(options->help);
    EXPECT_TRUE(options->version);
    EXPECT_EQ(options->assets, LOOTLINE_ASSET_DIR);

    // An empty command line is valid. Frames is then 0, a value --frames itself refuses, and the
    // seed is an empty optional, not a number.
    const auto none = AppOptions::Parse({}, error);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->headless);
    EXPECT_EQ(none->frames, 0);
    EXPECT_FALSE(none->seed);
}

TEST(AppOptions, RefusesFaultyCommandLinesWithAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // 18446744073709551616 is one past the 64-bit maximum and must be refused, not wrapped round
    // to 0. 2026-02-30 has the right shape but is no calendar day. A missing value and an empty
    // one get different messages: --script against --script=. The last row points one level too
    // deep, inside the assets folder.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"headless"}, "unknown option 'headless'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--seed", "12x"}, "--seed needs a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed needs a whole number"},
        {{"--frames", "0"}, "--frames needs a whole number from 1"},
        {{"--frames", "many"}, "--frames needs a whole number from 1"},
        {{"--now", "2026-12-23"}, "--now needs a local time as \"YYYY-MM-DD HH:MM:SS\""},
        {{"--now", "2026-02-30 10:00:00"}, "--now needs a local time"},
        {{"--script"}, "--script needs a value"},
        {{"--script="}, "--script needs a file name"},
        {{"--data-dir", ""}, "--data-dir needs a folder name"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--version=1"}, "--version takes no value"},
        {{"--assets"}, "--assets needs a value"},
        {{"--assets", "/nonexistent/lootline"}, "--assets needs a folder holding the game's assets"},
        {{"--assets", LOOTLINE_ASSET_DIR "/data"}, "--assets needs a folder holding the game's assets"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AppOptions::Parse(c.args, error)) << c.args.front();
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
    }
}

TEST(AppOptions, UsageNamesEveryOption) {
    const std::string usage = AppOptions::Usage();
    for (const char* name : {"--headless", "--script", "--data-dir", "--seed", "--offline", "--now",
                             "--frames", "--profile", "--assets", "--version", "--help"})
        EXPECT_NE(usage.find(name), std::string::npos) << name;
}

TEST(FrameProfile, PercentilesUseTheNearestRank) {
    FrameProfile empty;
    // With no samples both figures are 0; there is no sample to pick.
    EXPECT_EQ(empty.Percentile(50), 0);
    EXPECT_EQ(empty.Max(), 0);

    FrameProfile one;
    one.AddSample(3);
    EXPECT_EQ(one.Percentile(50), 3);
    EXPECT_EQ(one.Percentile(99), 3);

    FrameProfile hundred;
    // The nearest rank is the sample at place ceil(p / 100 * n) in sorted order: of 1 to 100, p50
    // is the 50th, 50, with no blend such as 50.5. The samples arrive falling, so picking the 50th
    // without sorting would give 51.
    for (int i = 100; i >= 1; --i) hundred.AddSample(i);  // order of arrival does not matter
    EXPECT_EQ(hundred.Percentile(50), 50);
    EXPECT_EQ(hundred.Percentile(99), 99);
    EXPECT_EQ(hundred.Max(), 100);
    EXPECT_NE(hundred.Summary().find("over 100 frames: p50 50.000 ms, p99 99.000 ms, max 100.000 ms"),
              std::string::npos)
        << hundred.Summary();
}
