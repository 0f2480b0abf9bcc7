// The settings screen in the whole game: the switches live for one run, the background and track are kept.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "engine/Image.h"
#include "support/TestGame.h"

namespace {

// Changes both switches, the background and the track by taps, restarts the game and compares the
// two runs. Pictures are checked by comparing the sprite on an Image with the one in Data::Config,
// and sound through the game's recorded audio. The switches come back on, while the background and
// track ids come back from PlayerData::Save.
const std::string kScreen = "Game/Windows/SettingsWindow/";

// A missing object or Image gives an empty sprite, so a wrong path shows up as a failed comparison
// instead of a null dereference.
engine::Sprite PictureAt(TestGame& game, const std::string& path) {
    engine::GameObject* obj = game.Find(path);
    auto* image = obj ? obj->GetComponent<engine::Image>() : nullptr;
    return image ? image->sprite : engine::Sprite();
}

void OpenSettings(TestGame& game) {
    ASSERT_TRUE(game.Tap("Game/Windows/HomeWindow/Navigation/SettingsNav"));
    game.Advance(0.5);
}

TEST(SettingsInTheGame, AfterARestartBothSwitchesAreOnAndTheBackgroundAndTrackAreTheSavedOnes) {
    TestGame game;
    OpenSettings(game);
    ASSERT_TRUE(game.Tap(kScreen + "SoundCard/SoundSwitch"));
    ASSERT_TRUE(game.Tap(kScreen + "SoundCard/MusicSwitch"));
    ASSERT_TRUE(game.Tap(kScreen + "Backgrounds/Content/Tile3"));
    ASSERT_TRUE(game.Tap(kScreen + "SoundCard/TrackRow/NextTrackButton"));
    // Both switches must really be off here, otherwise finding them on after the restart would
    // prove nothing.
    ASSERT_FALSE(PlayerData::SoundState);
    ASSERT_FALSE(PlayerData::MusicState);
    EXPECT_FALSE(game.Audio().IsMusicPlaying());
    EXPECT_EQ(PictureAt(game, kScreen + "SoundCard/SoundSwitch/Switch"), Data::Config.SettingsOff);
    EXPECT_EQ(PictureAt(game, "Game/Background"), Data::Config.Backgrounds[3]);
    EXPECT_TRUE(game.Shown(kScreen + "Backgrounds/Content/Tile3/Selected"));

    game.Restart();

    EXPECT_TRUE(PlayerData::SoundState);
    EXPECT_TRUE(PlayerData::MusicState);
    EXPECT_EQ(PlayerData::Save.BackgroundId, 3);
    // One tap on the next button moved the track from index 0 to 1. The label counts from one, so
    // the same track reads "(2 of " below.
    EXPECT_EQ(PlayerData::Save.MusicId, 1);
    EXPECT_EQ(PictureAt(game, "Game/Background"), Data::Config.Backgrounds[3]);
    EXPECT_TRUE(game.Audio().IsMusicPlaying());
    EXPECT_EQ(game.Audio().Music(), Data::Config.MusicList[1]);
    OpenSettings(game);
    EXPECT_EQ(PictureAt(game, kScreen + "SoundCard/SoundSwitch/Switch"), Data::Config.SettingsOn);
    EXPECT_EQ(PictureAt(game, kScreen + "SoundCard/MusicSwitch/Switch"), Data::Config.SettingsOn);
    EXPECT_TRUE(game.Shown(kScreen + "Backgrounds/Content/Tile3/Selected"));
    EXPECT_FALSE(game.Shown(kScreen + "Backgrounds/Content/Tile0/Selected"));
    EXPECT_THAT(game.Text(kScreen + "SoundCard/TrackRow/TrackName"), ::testing::HasSubstr("(2 of "));
}

}  // namespace
