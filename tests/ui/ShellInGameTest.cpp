// The window manager, message panels and sound player in the booted game.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "support/TestGame.h"
#include "ui/Alert.h"
#include "ui/AudioManager.h"
#include "ui/UIManager.h"
#include "ui/windows/AlertWindow.h"
#include "ui/windows/DropViewWindow.h"
#include "ui/windows/HomeWindow.h"
#include "ui/windows/NotificationWindow.h"

// Boots the whole game and looks at its shell from inside, through UIManager::Instance,
// Alert::Instance and the recorded audio. The tests cover which window is current at the start,
// which track plays, how a saved track id out of range is mended, and how an alert appears and
// goes away. Time moves on only when a test advances or restarts the game.
TEST(ShellInGame, TheGameStartsOnHomeKnowingEveryWindowShownOrHidden) {
    TestGame game;
    UIManager* manager = UIManager::Instance;
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetCurrent(), manager->GetWindow<HomeWindow>());
    EXPECT_EQ(manager->GetCurrent(), manager->_homeWindow);
    EXPECT_TRUE(manager->GetCurrent()->IsShown());
    // The element type is spelled out because the three calls return pointers to different
    // classes, from which no common list type could be deduced.
    for (WindowBase* hidden : std::initializer_list<WindowBase*>{manager->GetWindow<DropViewWindow>(),
                                                                 manager->GetWindow<AlertWindow>(),
                                                                 manager->GetWindow<NotificationWindow>()}) {
        ASSERT_NE(hidden, nullptr);
        EXPECT_FALSE(hidden->IsShown()) << hidden->gameObject()->Path();
    }
}

TEST(ShellInGame, TheFirstFramePlaysTheFirstTrackLooping) {
    TestGame game;
    ASSERT_FALSE(Data::Config.MusicList.empty());
    // The track is searched for among the recorded calls, so other sounds made while booting do
    // not matter.
    const auto calls = game.Audio().CallTexts();
    EXPECT_NE(
        std::find(calls.begin(), calls.end(), "PlayMusic " + Data::Config.MusicList[0].Path() + " loop"),
        calls.end());
    EXPECT_TRUE(game.Audio().IsMusicPlaying());
}

// Mended like every index of the save: to the nearest track there is.
TEST(ShellInGame, ASavedTrackOutsideTheListPlaysTheNearestAfterARestart) {
    TestGame game;
    PlayerData::Save.MusicId = 40;
    game.Restart();
    EXPECT_EQ(game.Audio().Music(), Data::Config.MusicList.back());
    // The id in the save is mended too, not just the choice of track: 40 becomes the last index
    // and -40 becomes 0.
    EXPECT_EQ(PlayerData::Save.MusicId, static_cast<int>(Data::Config.MusicList.size()) - 1);
    PlayerData::Save.MusicId = -40;
    game.Restart();
    EXPECT_EQ(game.Audio().Music(), Data::Config.MusicList[0]);
    EXPECT_EQ(PlayerData::Save.MusicId, 0);
}

TEST(ShellInGame, AnAlertLiesInTheTopBarsStripAndTakesNoTaps) {
    TestGame game;
    // Forgets the sounds of the start, so an alert sound found below was made by this alert.
    game.Audio().ClearCalls();
    Alert::Show("Not enough money!");
    game.Advance(0.5);
    engine::GameObject* panel = Alert::Instance->_alertionPanel;
    EXPECT_TRUE(panel->ActiveInHierarchy());
    EXPECT_EQ(game.Text(panel->Path() + "/Face/Text"), "Not enough money!");
    const auto calls = game.Audio().CallTexts();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "PlaySound " + Data::Config.AlertSound.Path()),
              calls.end());
    // Drawn above every window, within the top bar's strip, right of the avatar and the back button.
    const engine::RectF rect = panel->WorldRect();
    EXPECT_LE(rect.y + rect.h, 176);
    EXPECT_GE(rect.x, 184);
    const engine::Vec2 centre = panel->WorldPosition();
    // The panel is drawn on top, yet the topmost object for input at its centre must be something
    // else, so taps pass through it.
    EXPECT_NE(game.Engine().Input().TopmostAt(centre.x, centre.y), panel);
    // By 2.5 seconds after Show the panel has hidden itself, with no call to close it.
    game.Advance(2);
    EXPECT_FALSE(panel->ActiveInHierarchy());
}
