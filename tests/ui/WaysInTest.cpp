// The less-motion and high-contrast switches of the settings, in the whole game.
#include <gtest/gtest.h>

#include <functional>
#include <variant>

#include "data/Preferences.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "scene/kit/Theme.h"
#include "support/TestGame.h"

namespace {

// Taps the two access switches in the settings and measures what changes on screen. Reduced motion
// is judged by how far the inventory window moves from its resting place while it opens, high
// contrast by how many texts in the draw list still have the secondary colour. The contrast choice
// is also checked after a restart, in the preferences file and in the picture.
const std::string kAccess = "Game/Windows/SettingsWindow/PlayCard/AccessRow/";

void OpenSettings(TestGame& game) {
    ASSERT_TRUE(game.Tap("Game/Windows/HomeWindow/Navigation/SettingsNav"));
    game.Advance(0.5);
}

// The farthest the object stands from where it rested before `show`, over `seconds` of frames after it.
float LargestShift(TestGame& game, const std::string& path, const std::function<void()>& show,
                   double seconds) {
    engine::GameObject* obj = game.Find(path);
    // The resting place is taken before show runs, so the window must have finished moving by
    // then. The object must exist, as the pointer is used unchecked.
    const engine::Vec2 rest = obj->LocalPosition();
    show();
    float largest = 0;
    // At 60 frames a second, 0.4 seconds makes 24 frames, and the position is read after each one,
    // so a short move is not missed.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        game.Frames(1);
        const engine::Vec2 at = obj->LocalPosition();
        // Takes the larger shift along either axis, not the straight distance, so 3 across and 4
        // down counts as 4.
        largest = std::max({largest, std::fabs(at.x - rest.x), std::fabs(at.y - rest.y)});
    }
    return largest;
}

struct MotionCase {
    const char* name;
    bool reduced;
};

class MotionSwitch : public ::testing::TestWithParam<MotionCase> {};

TEST_P(MotionSwitch, WindowsRiseInOnlyWithFullMotion) {
    TestGame game;
    OpenSettings(game);
    EXPECT_EQ(game.Text(kAccess + "ReducedMotionButton"), "Reduced motion: Off");
    if (GetParam().reduced) {
        ASSERT_TRUE(game.Tap(kAccess + "ReducedMotionButton"));
        EXPECT_EQ(game.Text(kAccess + "ReducedMotionButton"), "Reduced motion: On");
    }
    // Goes back out of the settings and waits, so that the navigation button can be tapped and the
    // measuring starts from a still screen.
    ASSERT_TRUE(game.Tap("Game/Windows/SettingsWindow/TopBar/BackButton"));
    game.Advance(0.5);
    const float window = LargestShift(
        game, "Game/Windows/InventoryWindow",
        [&] { ASSERT_TRUE(game.Tap("Game/Windows/HomeWindow/Navigation/InventoryNav")); }, 0.4);
    if (GetParam().reduced) {
        // Exactly zero is asked for: with reduced motion the window may not leave its place in any
        // measured frame.
        EXPECT_EQ(window, 0);
    } else {
        EXPECT_GT(window, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Switch, MotionSwitch,
                         ::testing::Values(MotionCase{"Full", false}, MotionCase{"Reduced", true}),
                         [](const auto& info) { return info.param.name; });

// Compares red, green and blue but not alpha, so a half-faded text of that colour still counts.
int TextsIn(const engine::DrawList& list, engine::Color color) {
    int count = 0;
    for (const auto& command : list.commands)
        if (const auto* text = std::get_if<engine::DrawText>(&command))
            count += text->color.r == color.r && text->color.g == color.g && text->color.b == color.b;
    return count;
}

TEST(ContrastSwitch, QuietGreyTextsBecomeFullTextAndTheChoiceOutlivesARestart) {
    TestGame game;
    OpenSettings(game);
    engine::DrawList list;
    game.Engine().BuildDrawList(list);
    // Some secondary texts must be there at first, or the count of zero after the switch would
    // mean nothing.
    ASSERT_GT(TextsIn(list, theme::TextSecondary), 0);
    ASSERT_TRUE(game.Tap(kAccess + "HighContrastButton"));
    EXPECT_EQ(game.Text(kAccess + "HighContrastButton"), "High contrast: On");
    // The same list object is filled again, and the zero below relies on BuildDrawList replacing
    // the old commands instead of adding to them.
    game.Engine().BuildDrawList(list);
    EXPECT_EQ(TextsIn(list, theme::TextSecondary), 0);

    game.Restart();
    EXPECT_TRUE(Preferences::Read(game.DataDir() / Preferences::kFileName).HighContrast);
    // The settings are not opened again after the restart, so this looks at the screen the game
    // starts on and shows that the choice reaches beyond the settings window.
    game.Engine().BuildDrawList(list);
    EXPECT_EQ(TextsIn(list, theme::TextSecondary), 0);
}

}  // namespace
