// Skipping frames that equal the picture on screen, and drawing again whenever anything differs.
#include <gtest/gtest.h>

#include <functional>

#include "engine/RedrawCheck.h"

using namespace engine;

namespace {

// Asks RedrawCheck whether a draw list at a given window size differs from what is on screen.
// NeedsDraw both compares and records, so the order of calls matters: a true answer makes that
// list the shown one, and the same list then gives false. Home builds an equal list afresh on each
// call, so equality has to come from the contents. The parameterised cases edit that list by index
// (0 the opening clip, 1 the panel, 2 the title), so its order must stay in step with them.
DrawList Home() {
    DrawList list;
    DrawImage panel;
    panel.rect = {40, 200, 1000, 300};
    panel.tint = {30, 40, 60, 255};
    panel.cornerRadius = 24;
    DrawText title;
    title.lines = {TextLine{{TextRun{"Free", 56}}}};
    title.rect = {40, 200, 480, 120};
    list.commands = {PushClip{{0, 0, 1080, 1920}}, panel, title, PopClip{}};
    return list;
}

// One named edit to a Home list. The name ends up in the test's own name, so two cases must not
// share one, even after spaces become underscores.
struct Change {
    const char* what;
    std::function<void(DrawList&)> apply;
};

class AnyChangeIsDrawn : public ::testing::TestWithParam<Change> {};

}  // namespace

TEST(RedrawCheck, TheFirstFrameIsDrawnAndAnEqualOneAfterItIsNot) {
    RedrawCheck check;
    EXPECT_TRUE(check.NeedsDraw(Home(), 540, 960));
    EXPECT_FALSE(check.NeedsDraw(Home(), 540, 960));
    // The second equal frame shows that answering false does not lose the recorded picture.
    EXPECT_FALSE(check.NeedsDraw(Home(), 540, 960));
    EXPECT_EQ(check.Shown(), Home());
}

TEST(RedrawCheck, ANewWindowSizeOrAnInvalidatedScreenIsDrawnOnce) {
    RedrawCheck check;
    // The answer is ignored here: this call only puts a picture on screen, so the next true can
    // come from the new width alone.
    check.NeedsDraw(Home(), 540, 960);
    EXPECT_TRUE(check.NeedsDraw(Home(), 600, 960)) << "resized";
    EXPECT_FALSE(check.NeedsDraw(Home(), 600, 960));
    check.Invalidate();  // exposed or refocused
    // Invalidate makes an equal list at an equal size count as different once; the draw then
    // records it again.
    EXPECT_TRUE(check.NeedsDraw(Home(), 600, 960));
    EXPECT_FALSE(check.NeedsDraw(Home(), 600, 960));
}

TEST_P(AnyChangeIsDrawn, AndTheChangedFrameIsThenTheOneShown) {
    RedrawCheck check;
    check.NeedsDraw(Home(), 540, 960);
    DrawList changed = Home();
    GetParam().apply(changed);
    EXPECT_TRUE(check.NeedsDraw(changed, 540, 960));
    EXPECT_FALSE(check.NeedsDraw(changed, 540, 960));
    // This holds only if the changed list replaced the first one as the picture compared against.
    EXPECT_TRUE(check.NeedsDraw(Home(), 540, 960)) << "going back is a change too";
}

INSTANTIATE_TEST_SUITE_P(
    RedrawCheck, AnyChangeIsDrawn,
    ::testing::Values(
        Change{"clear", [](DrawList& l) { l.clear.g = 20; }},
        Change{"moved", [](DrawList& l) { std::get<DrawImage>(l.commands[1]).rect.x += 0.25f; }},
        Change{"tint", [](DrawList& l) { std::get<DrawImage>(l.commands[1]).tint.a = 254; }},
        Change{"fill", [](DrawList& l) { std::get<DrawImage>(l.commands[1]).fillAmount = 0.5f; }},
        Change{"turned", [](DrawList& l) { std::get<DrawImage>(l.commands[1]).rotationDegrees = 1; }},
        Change{"picture",
               [](DrawList& l) {
                   std::get<DrawImage>(l.commands[1]).sprite = Sprite::FromPath("sprites/a.svg");
               }},
        Change{"text", [](DrawList& l) { std::get<DrawText>(l.commands[2]).lines[0].runs[0].text = "Paid"; }},
        Change{"text size",
               [](DrawList& l) { std::get<DrawText>(l.commands[2]).lines[0].runs[0].size = 57; }},
        Change{"caret", [](DrawList& l) { std::get<DrawText>(l.commands[2]).caret = true; }},
        Change{"clip", [](DrawList& l) { std::get<PushClip>(l.commands[0]).rect.h = 1000; }},
        Change{"order", [](DrawList& l) { std::swap(l.commands[1], l.commands[2]); }},
        Change{"one more", [](DrawList& l) { l.commands.push_back(DrawImage{}); }},
        Change{"one fewer", [](DrawList& l) { l.commands.erase(l.commands.begin() + 1); }}),
    [](const ::testing::TestParamInfo<Change>& info) {
        std::string name = info.param.what;
        // Google Test wants letters, digits and underscores in a parameter's name, so "text size"
        // becomes "text_size".
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });
