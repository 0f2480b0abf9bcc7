// Where a frame's visible drawing starts: only an opaque, plain, unclipped fill of the whole canvas hides
// what came before it.
#include <gtest/gtest.h>

#include "engine/Occlusion.h"

using namespace engine;

namespace {

// The defaults are the one case that hides: the full 1080 x 1920 canvas at alpha 255. Each case
// below changes one property of it.
DrawImage Fill(RectF rect = {0, 0, 1080, 1920}, Color tint = {9, 9, 9, 255}) {
    DrawImage image;
    image.rect = rect;
    image.tint = tint;
    return image;
}

struct CoverCase {
    const char* name;
    DrawImage veil;
    bool clipped;
    bool hides;
};
// GoogleTest finds this overload by its name and prints the case's name instead of the raw bytes
// of the struct.
void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

// The change is a plain function pointer, so only lambdas without captures can be passed.
DrawImage With(DrawImage image, void (*change)(DrawImage&)) {
    change(image);
    return image;
}

class Cover : public ::testing::TestWithParam<CoverCase> {};

TEST_P(Cover, HidesWhatCameBeforeOnlyWhenOpaquePlainAndWhole) {
    const CoverCase& c = GetParam();
    DrawList list;
    list.commands.push_back(Fill({10, 10, 100, 100}));
    DrawText text;
    text.rect = {0, 0, 500, 80};
    list.commands.push_back(text);
    // The clip is as large as the canvas and cuts nothing off, yet a fill inside it must not count
    // as covering.
    if (c.clipped) list.commands.push_back(PushClip{{0, 0, 1080, 1920}});
    list.commands.push_back(c.veil);
    if (c.clipped) list.commands.push_back(PopClip{});
    list.commands.push_back(Fill({0, 0, 50, 50}));
    // The small fill is command 0, the text 1 and an unclipped veil 2. If the veil hides nothing,
    // drawing has to start from 0.
    EXPECT_EQ(FirstShownCommand(list), c.hides ? 2u : 0u);
}

// Two cases sit right at the limit: alpha 254 instead of 255, and a height of 1919 instead of
// 1920.
INSTANTIATE_TEST_SUITE_P(
    Veils, Cover,
    ::testing::Values(
        CoverCase{"OpaqueWhole", Fill(), false, true},
        CoverCase{"LargerThanTheCanvas", Fill({-10, -10, 1200, 2000}), false, true},
        CoverCase{"Translucent", Fill({0, 0, 1080, 1920}, {9, 9, 9, 254}), false, false},
        CoverCase{"Clipped", Fill(), true, false},
        CoverCase{"ShortByAPixel", Fill({0, 0, 1080, 1919}), false, false},
        CoverCase{"Rounded", With(Fill(), [](DrawImage& i) { i.cornerRadius = 8; }), false, false},
        CoverCase{"Turned", With(Fill(), [](DrawImage& i) { i.rotationDegrees = 1; }), false, false},
        CoverCase{"PartlyFilled",
                  With(Fill(),
                       [](DrawImage& i) {
                           i.fill = FillMethod::Horizontal;
                           i.fillAmount = 0.5f;
                       }),
                  false, false},
        CoverCase{"APicture",
                  With(Fill(), [](DrawImage& i) { i.sprite = Sprite::FromPath("sprites/a.svg"); }), false,
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cover, TheLastCoveringFillCountsAndAClipAlreadyClosedDoesNotStopIt) {
    DrawList list;
    list.commands.push_back(Fill());
    list.commands.push_back(PushClip{{0, 0, 10, 10}});
    list.commands.push_back(Fill({0, 0, 5, 5}));
    list.commands.push_back(PopClip{});
    list.commands.push_back(Fill());
    list.commands.push_back(Fill({0, 0, 5, 5}));
    // Commands 0 and 4 both cover the canvas, and the later one wins. The clip opened at 1 is
    // closed at 3, so it no longer affects 4.
    EXPECT_EQ(FirstShownCommand(list), 4u);
    EXPECT_EQ(FirstShownCommand(DrawList{}), 0u);
}

}  // namespace
