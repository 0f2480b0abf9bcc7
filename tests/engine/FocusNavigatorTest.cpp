// Keyboard play: the focus ring over the topmost window's buttons, Tab order, arrows, Enter and Space, and
// a whole case opening and sale without the pointer.
#include <gtest/gtest.h>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "data/SkinInstances.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/FocusNavigator.h"
#include "engine/GameObject.h"
#include "support/TestGame.h"

namespace {

using engine::InputEvent;

// Plays TestGame through queued key events and reads the focused button back from the input
// navigator. Press queues one key and runs one frame, so the ring has moved by the time it
// returns. The two Tab helpers repeat that until the wanted button is focused, then the tests
// press Enter, Space or Escape and advance game time so the next window can come up. Results are
// read from the windows shown and from PlayerData.
void Press(TestGame& game, InputEvent::Type key) {
    game.Engine().QueueInput(InputEvent::Key(key));
    game.Frames(1);
}

// Gives an empty name when there is no ring, so callers can compare without a null check.
std::string FocusedName(TestGame& game) {
    engine::Button* focused = game.Engine().Input().Navigator().Focused();
    return focused ? focused->gameObject()->name : "";
}

// Tab until the ring is on the named button (at most once round the window).
bool TabTo(TestGame& game, const std::string& name) {
    // Tab is pressed before the name is checked, so a button that already has the ring is reached
    // again only after a full round.
    for (int i = 0; i < 80; ++i) {
        Press(game, InputEvent::Type::Tab);
        if (FocusedName(game) == name) return true;
    }
    // Records the failure with the name, and the false result lets the caller's ASSERT_TRUE end
    // the test.
    ADD_FAILURE() << "Tab never reached " << name;
    return false;
}

// Tab until the ring is on the button at path.
bool TabToPath(TestGame& game, const std::string& path) {
    // Same walk as TabTo, but by full path, for names that occur more than once, such as the
    // PlayButton on both the roulette and the crash card.
    for (int i = 0; i < 80; ++i) {
        Press(game, InputEvent::Type::Tab);
        engine::Button* focused = game.Engine().Input().Navigator().Focused();
        if (focused && focused->gameObject()->Path() == path) return true;
    }
    ADD_FAILURE() << "Tab never reached " << path;
    return false;
}

TEST(FocusNavigator, TabGoesRoundTheWindowAndShiftTabComesBack) {
    TestGame game;
    auto& navigator = game.Engine().Input().Navigator();
    EXPECT_EQ(navigator.Focused(), nullptr);  // no ring until the keyboard is used
    // Taken before the first Tab as the expected order; the window does not change during the
    // test, so the button pointers can be compared throughout.
    const auto candidates = navigator.Candidates();
    // With more than three candidates the first, second and last are different buttons, so the
    // wrap below cannot be mistaken for a plain step.
    ASSERT_GT(candidates.size(), 3u);
    Press(game, InputEvent::Type::Tab);
    EXPECT_EQ(navigator.Focused(), candidates[0].button);
    Press(game, InputEvent::Type::Tab);
    EXPECT_EQ(navigator.Focused(), candidates[1].button);
    // The ring is on the second button here: one step back reaches the first, the next wraps to
    // the last.
    Press(game, InputEvent::Type::BackTab);
    Press(game, InputEvent::Type::BackTab);
    EXPECT_EQ(navigator.Focused(), candidates.back().button);  // round to the last
    for (std::size_t i = 1; i < candidates.size(); ++i)        // reading order: never back up the screen
        EXPECT_GE(candidates[i].rect.y + 8, candidates[i - 1].rect.y);
}

TEST(FocusNavigator, OnlyTheTopmostWindowsButtonsAreReachable) {
    TestGame game;
    ASSERT_TRUE(game.Tap("Game/Windows/HomeWindow/Navigation/SettingsNav"));
    // Gives the window change half a second, so the candidates are those of the settings window.
    game.Advance(0.5);
    for (const auto& candidate : game.Engine().Input().Navigator().Candidates())
        EXPECT_TRUE(candidate.button->gameObject()->IsDescendantOf(game.Find("Game/Windows/SettingsWindow")))
            << candidate.button->gameObject()->Path();
}

TEST(FocusNavigator, APointerPressHidesTheRingAndEnterThenPressesNothing) {
    TestGame game;
    ASSERT_TRUE(TabTo(game, "InventoryNav"));
    // Press and release at the lower left edge are handled in the same frame, and this alone must
    // take the ring away.
    game.Engine().QueueInput(InputEvent::Pointer(InputEvent::Type::PointerDown, 5, 1900));
    game.Engine().QueueInput(InputEvent::Pointer(InputEvent::Type::PointerUp, 5, 1900));
    game.Frames(1);
    EXPECT_EQ(game.Engine().Input().Navigator().Focused(), nullptr);
    Press(game, InputEvent::Type::Enter);
    // Waits long enough for a window to open, so the check below would catch a late reaction to
    // Enter.
    game.Advance(0.5);
    EXPECT_FALSE(game.Shown("Game/Windows/InventoryWindow"));
}

TEST(FocusNavigator, ArrowsMoveToTheNearestButtonThatWay) {
    TestGame game;
    // The walk shows a grid of three columns: right from 0 to 1, down from 1 to 4, left to 3 and
    // up to 0 again, so each direction is tried once and the loop closes.
    ASSERT_TRUE(TabTo(game, "CaseTile0"));
    Press(game, InputEvent::Type::Right);
    EXPECT_EQ(FocusedName(game), "CaseTile1");
    Press(game, InputEvent::Type::Down);
    EXPECT_EQ(FocusedName(game), "CaseTile4");
    Press(game, InputEvent::Type::Left);
    EXPECT_EQ(FocusedName(game), "CaseTile3");
    Press(game, InputEvent::Type::Up);
    EXPECT_EQ(FocusedName(game), "CaseTile0");
}

TEST(FocusNavigator, AWholeCaseOpeningAndSaleWithTheKeyboardAlone) {
    TestGame game;
    ASSERT_TRUE(TabTo(game, "CaseTile0"));
    Press(game, InputEvent::Type::Enter);
    game.Advance(0.6);
    ASSERT_TRUE(game.Shown("Game/Windows/CaseViewWindow"));
    ASSERT_TRUE(TabTo(game, "OpenButton"));
    Press(game, InputEvent::Type::Space);  // Space presses too
    // Lets the opening run through to the drop view, which appears only after some seconds of game
    // time.
    game.Advance(7);
    ASSERT_TRUE(game.Shown("Game/Overlay/DropViewWindow"));
    // Read after the case has been opened, so the comparison below measures the sale alone.
    const float before = PlayerData::Money();
    ASSERT_TRUE(TabTo(game, "SellButton"));
    Press(game, InputEvent::Type::Enter);
    game.Advance(0.6);
    EXPECT_FALSE(game.Shown("Game/Overlay/DropViewWindow"));
    EXPECT_GT(PlayerData::Money(), before);
    EXPECT_TRUE(PlayerData::WeaponsList.empty());
}

// A screen reached by keys alone shows the ring at once, on its main action.
TEST(FocusNavigator, TheRingFollowsTheKeyboardAcrossScreensOntoEachMainAction) {
    const std::string casino = "Game/Windows/CasinoWindow/";
    struct Case {
        const char* screen;
        std::vector<std::string> enterOn;  // the buttons pressed with Enter, in turn
        double settle;
        std::string focused;
    };
    const Case cases[] = {
        {"case view",
         {"Game/Windows/HomeWindow/Content/CaseList/Content/CaseTile0"},
         0.6,
         "Game/Windows/CaseViewWindow/Info/OpenButton"},
        {"drop view",
         {"Game/Windows/HomeWindow/Content/CaseList/Content/CaseTile0",
          "Game/Windows/CaseViewWindow/Info/OpenButton"},
         7,
         "Game/Overlay/DropViewWindow/KeepButton"},
        {"roulette",
         {"Game/Windows/HomeWindow/Navigation/CasinoNav",
          casino + "CasinoMainWindow/RouletteCard/PlayButton"},
         0.6,
         casino + "RouletteWindow/BlackButton"},
        {"crash",
         {"Game/Windows/HomeWindow/Navigation/CasinoNav", casino + "CasinoMainWindow/CrashCard/PlayButton"},
         0.6,
         casino + "CrashWindow/StartButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // A new game for each row, so no window or ring from the row before can help it pass.
        TestGame game;
        for (const std::string& path : c.enterOn) {
            // The path is needed here because a Tab by name would stop at whichever PlayButton
            // comes first.
            ASSERT_TRUE(TabToPath(game, path));
            Press(game, InputEvent::Type::Enter);
            game.Advance(0.6);
        }
        // Comes on top of the 0.6 after each Enter; for the drop view that makes 7.6 seconds after
        // Open was pressed.
        game.Advance(c.settle);
        engine::Button* focused = game.Engine().Input().Navigator().Focused();
        // No Tab follows the last Enter, so a ring found here was placed by the screen change
        // itself.
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->gameObject()->Path(), c.focused);
    }
}

TEST(FocusNavigator, EscapeOnTheDropViewKeepsTheDropAndTheRingGoesBackToOpen) {
    TestGame game;
    ASSERT_TRUE(TabTo(game, "CaseTile0"));
    Press(game, InputEvent::Type::Enter);
    game.Advance(0.6);
    Press(game, InputEvent::Type::Enter);  // the ring starts on Open
    game.Advance(7);
    ASSERT_TRUE(game.Shown("Game/Overlay/DropViewWindow"));
    // Taken while the drop is still undecided: keeping it must leave the money as it is and the
    // one weapon in the list.
    const float before = PlayerData::Money();
    Press(game, InputEvent::Type::Escape);
    game.Advance(0.6);
    EXPECT_FALSE(game.Shown("Game/Overlay/DropViewWindow"));
    EXPECT_EQ(PlayerData::WeaponsList.size(), 1u);
    EXPECT_FLOAT_EQ(PlayerData::Money(), before);
    // No key was pressed after Escape, so the ring has returned to the case view by itself.
    EXPECT_EQ(FocusedName(game), "OpenButton");
}

TEST(FocusNavigator, ASkinIsSoldFromTheInventoryWithTheKeyboardAlone) {
    TestGame game;
    // Added before the inventory is opened, so that the window has a Row0 to show.
    PlayerData::WeaponsList.push_back(
        SkinInstances::InitWeaponSave(Data::AllWeapons.front(), /*highQuality=*/false, /*isForDrop=*/false));
    const float before = PlayerData::Money();
    ASSERT_TRUE(TabTo(game, "InventoryNav"));
    Press(game, InputEvent::Type::Enter);
    game.Advance(0.6);
    ASSERT_TRUE(TabTo(game, "Row0"));
    // Enter on the row selects the skin, and the sell button is looked for only after that.
    Press(game, InputEvent::Type::Enter);
    game.Advance(0.3);
    ASSERT_TRUE(TabTo(game, "SellButton"));
    Press(game, InputEvent::Type::Enter);
    // No time is advanced after Enter: the sale must be complete within the one frame that Press
    // runs.
    EXPECT_TRUE(PlayerData::WeaponsList.empty());
    EXPECT_GT(PlayerData::Money(), before);
}

}  // namespace
