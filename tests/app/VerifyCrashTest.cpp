// lootline --verify-crash: a player checks any crash game's point from the seed text it showed.
#include <gtest/gtest.h>

#include <sstream>

#include "app/App.h"
#include "app/AppOptions.h"

// Runs the --verify-crash option through AppOptions::Parse and then App::Run, and compares the
// text on both streams and the exit code. A second test stays with the parser, which must refuse a
// bad seed with a message instead of returning options.
TEST(VerifyCrash, PrintsExactlyTheHashAndThePointThenSucceeds) {
    struct Case {
        const char* seed;
        const char* output;
    };
    for (const Case c :
         {Case{"638400000000000003",
               "hash 0ad31f9384bb71df2f49f582e127ca54539169d71a4bb24d1bc940e006420ac6\npoint 1.72\n"},
          Case{"638400000000000030",
               "hash 6789e0a65c9b26adb6c40b450f0fb7c2357d3224f01f1e7faf7b3a91fe9c5cf3\npoint 1\n"}}) {
        std::string error;
        auto options = AppOptions::Parse({"--verify-crash", c.seed}, error);
        ASSERT_TRUE(options) << error;
        std::ostringstream out, err;
        EXPECT_EQ(App(std::move(*options)).Run(out, err), 0);
        EXPECT_EQ(out.str(), c.output);
        EXPECT_EQ(err.str(), "");
    }
}

TEST(VerifyCrash, RefusesASeedThatIsNotAWholeDecimalNumber) {
    for (const char* seed : {"", "abc", "-5", "1.5", "1e9", "6384 0"}) {
        std::string error;
        EXPECT_FALSE(AppOptions::Parse({"--verify-crash", seed}, error)) << seed;
        // The message has to name the option and quote the rejected text, as in 'abc', so the
        // player sees what was read.
        EXPECT_NE(error.find("--verify-crash needs"), std::string::npos) << error;
        EXPECT_NE(error.find(std::string("'") + seed + "'"), std::string::npos) << error;
    }
    std::string error;
    // With no value after it the option fails earlier, with a different message.
    EXPECT_FALSE(AppOptions::Parse({"--verify-crash"}, error));
    EXPECT_NE(error.find("needs a value"), std::string::npos) << error;
}
