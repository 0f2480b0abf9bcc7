// Case folding for searches: the scripts it covers meet their other case, the rest passes unchanged.
#include <gtest/gtest.h>

#include "data/TextFold.h"

namespace {

// The name becomes the suffix of the test's name, so it must be unique and hold only characters
// that GoogleTest accepts there.
struct FoldCase {
    const char* name;
    const char* text;
    const char* folded;
};

class TextFoldCases : public ::testing::TestWithParam<FoldCase> {};

TEST_P(TextFoldCases, FoldToTheSameText) { EXPECT_EQ(TextFold::Fold(GetParam().text), GetParam().folded); }

INSTANTIATE_TEST_SUITE_P(
    Scripts, TextFoldCases,
    ::testing::Values(FoldCase{"Ascii", "MAC-10 | Oil Slick", "mac-10 | oil slick"},
                      FoldCase{"Latin1", "ÉCLAT DÜNE Ñ", "éclat düne ñ"},
                      FoldCase{"MultiplicationSignStays", "×", "×"},
                      FoldCase{"SharpS", "Straße STRASSE", "strasse strasse"},
                      FoldCase{"LatinExtendedA", "ŁÓDŹ ŠŽČ Ÿ", "łódź šžč ÿ"},
                      FoldCase{"DotlessAndDottedI", "İı", "i\xCC\x87ı"},
                      FoldCase{"GreekWithFinalSigma", "ΟΔΥΣΣΕΥΣ οδυσσευς", "οδυσσευσ οδυσσευσ"},
                      FoldCase{"GreekAccented", "ΆΈΏ", "άέώ"}, FoldCase{"Cyrillic", "ЁЛКА Ђ Ѣ", "ёлка ђ ѣ"},
                      FoldCase{"CjkHasNoCase", "龍の牙", "龍の牙"},
                      FoldCase{"EmojiPasses", "🔥Blaze", "🔥blaze"},
                      FoldCase{"BrokenBytesPass",
                               "A\xFF"
                               "B\xC3",
                               "a\xFF"
                               "b\xC3"}),
    [](const auto& info) { return info.param.name; });

// The caller folds the needle, while the text to search is passed as it is. "reef" shares three
// letters with "Reed" and must still not match.
TEST(TextFold, ContainsFindsAFoldedPartAnywhereAndAnEmptyNeedleEverywhere) {
    EXPECT_TRUE(TextFold::Contains("Desert Eagle | Ёлка", TextFold::Fold("ЁЛК")));
    EXPECT_TRUE(TextFold::Contains("anything", ""));
    EXPECT_FALSE(TextFold::Contains("Nova | Reed Bed", TextFold::Fold("reef")));
}

}  // namespace
