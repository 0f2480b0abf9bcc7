// The settings screen: the two switches with their pictures and the background choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/services/RecordingAudio.h"
#include "ui/AudioManager.h"
#include "ui/Settings.h"

using engine::GameObject;
using engine::RecordingAudio;

namespace {

// Builds the settings screen and the sound player by hand in a bare engine, without booting the
// game, and wires their fields directly. The tests call the screen's methods or click a tile, then
// compare PlayerData, the sprites shown and the calls that RecordingAudio noted. PlayerData and
// Data are global, so they are reset before and after each test. The recorded calls are cleared at
// the end of the setup, so a test counts just the sounds it causes itself.
class SettingsTest : public ::testing::Test {
protected:
    // The order matters: the track list and the player's audio source must be in place before the
    // first frame, because that frame starts the music.
    void SetUp() override {
        Reset();
        auto& config = Data::Config;
        config.SettingsOn = engine::Sprite::FromPath("sprites/ui/switch_on.svg");
        config.SettingsOff = engine::Sprite::FromPath("sprites/ui/switch_off.svg");
        config.SympleClick = engine::SoundClip::FromPath("sounds/click.wav");
        config.MusicList = {engine::SoundClip::FromPath("sounds/music_a.wav")};
        // Four backgrounds make the valid ids 0 to 3. File numbers run one higher than ids, so id
        // 2 is background_03.svg.
        for (int i = 1; i <= 4; ++i)
            config.Backgrounds.push_back(
                engine::Sprite::FromPath("sprites/backgrounds/background_0" + std::to_string(i) + ".svg"));

        player = GameObject::Create("Audio", engine.Root())->AddComponent<AudioManager>();
        player->_audioSource = &audio;
        GameObject* screen = GameObject::Create("Settings", engine.Root());
        settings = screen->AddComponent<Settings>();
        settings->_soundCheckbox = GameObject::Create("Sound", screen)->AddComponent<engine::Image>();
        settings->_musicCheckbox = GameObject::Create("Music", screen)->AddComponent<engine::Image>();
        settings->_bgParent = GameObject::Create("Tiles", screen);
        settings->_background =
            GameObject::Create("Background", engine.Root())->AddComponent<engine::Image>();
        // The tests rely on this shape: the button sits on the tile itself, and Picture and
        // Selected are found by name. Selected starts hidden, so a visible mark must have been
        // switched on by the screen.
        settings->_bgTemplate = [](GameObject* parent) {
            GameObject* tile = GameObject::Create("Tile", parent);
            tile->AddComponent<engine::Button>();
            GameObject::Create("Picture", tile)->AddComponent<engine::Image>();
            GameObject::Create("Selected", tile)->SetActive(false);
            return tile;
        };
        engine.RunFrames(1);  // the sound player's first frame starts the music
        // Drops the music start from the record; without this the checks for no calls and for
        // exactly one call would fail.
        audio.ClearCalls();
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        PlayerData::Reset();
        Data::Reset();
    }
    // The music switch as the screen binds it: the setting, then the sound player follows it.
    void TapMusicSwitch() {
        settings->SetMusic();
        player->SetMusic();
    }
    // Tiles stand in the order of the background list, so the child index is also the background
    // id.
    GameObject* Tile(int i) const { return settings->_bgParent->GetChild(i); }

    engine::Engine engine;
    RecordingAudio audio;
    AudioManager* player = nullptr;
    Settings* settings = nullptr;
};

TEST_F(SettingsTest, InitShowsEachSwitchPictureFromItsState) {
    struct Case {
        bool sound, music;
        const char *soundPicture, *musicPicture;
    };
    // The two mixed rows matter most: they would catch a screen that swapped the switches or drew
    // both from one state.
    const Case cases[] = {
        {true, true, "sprites/ui/switch_on.svg", "sprites/ui/switch_on.svg"},
        {false, true, "sprites/ui/switch_off.svg", "sprites/ui/switch_on.svg"},
        {true, false, "sprites/ui/switch_on.svg", "sprites/ui/switch_off.svg"},
        {false, false, "sprites/ui/switch_off.svg", "sprites/ui/switch_off.svg"},
    };
    for (const Case& c : cases) {
        PlayerData::SoundState = c.sound;
        PlayerData::MusicState = c.music;
        // Init runs again on the same screen for each row, so it has to set both pictures anew and
        // not just the first time.
        settings->Init();
        EXPECT_EQ(settings->_soundCheckbox->sprite.Path(), c.soundPicture);
        EXPECT_EQ(settings->_musicCheckbox->sprite.Path(), c.musicPicture);
    }
}

TEST_F(SettingsTest, TheSoundSwitchFlipsTheStateItsPictureAndWhetherSoundsPlay) {
    settings->Init();
    settings->SetSound();
    EXPECT_FALSE(PlayerData::SoundState);
    EXPECT_EQ(settings->_soundCheckbox->sprite, Data::Config.SettingsOff);
    EXPECT_EQ(settings->_musicCheckbox->sprite, Data::Config.SettingsOn);  // the other switch untouched
    player->PlaySound(Data::Config.SympleClick);
    // The record was empty after the setup, so a muted PlaySound must not reach the audio source
    // at all. Once sound is back on, the same call adds exactly one entry.
    EXPECT_TRUE(audio.Calls().empty());

    settings->SetSound();
    EXPECT_TRUE(PlayerData::SoundState);
    EXPECT_EQ(settings->_soundCheckbox->sprite, Data::Config.SettingsOn);
    player->PlaySound(Data::Config.SympleClick);
    EXPECT_EQ(audio.Calls().size(), 1u);
}

TEST_F(SettingsTest, TheMusicSwitchStopsAndRestartsTheMusic) {
    // Music must be playing at the start, or the later check that it stopped would pass without
    // the switch doing anything.
    ASSERT_TRUE(audio.IsMusicPlaying());
    TapMusicSwitch();
    EXPECT_FALSE(PlayerData::MusicState);
    EXPECT_EQ(settings->_musicCheckbox->sprite, Data::Config.SettingsOff);
    EXPECT_FALSE(audio.IsMusicPlaying());
    TapMusicSwitch();
    EXPECT_TRUE(PlayerData::MusicState);
    EXPECT_EQ(settings->_musicCheckbox->sprite, Data::Config.SettingsOn);
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_TRUE(PlayerData::SoundState);  // the other switch untouched
}

TEST_F(SettingsTest, EachBackgroundGetsATileThatChoosesItAndThenClicks) {
    settings->ShowBackgroundsList();
    settings->ShowBackgroundsList();  // rebuilt whole, not added to
    ASSERT_EQ(settings->_bgParent->ChildCount(), 4);
    EXPECT_EQ(Tile(2)->Find("Picture")->GetComponent<engine::Image>()->sprite.Path(),
              "sprites/backgrounds/background_03.svg");
    EXPECT_TRUE(Tile(0)->Find("Selected")->activeSelf());  // a new player's background

    ASSERT_TRUE(Tile(2)->GetComponent<engine::Button>()->Click());

    EXPECT_EQ(PlayerData::Save.BackgroundId, 2);
    EXPECT_EQ(settings->_background->sprite.Path(), "sprites/backgrounds/background_03.svg");
    // One tap on a tile makes exactly one sound, the click, and building the list twice before it
    // made none.
    ASSERT_EQ(audio.Calls().size(), 1u);
    EXPECT_EQ(audio.Calls()[0].clip, Data::Config.SympleClick);
    // The tiles are fetched again after the tap, so these checks hold whether the screen rebuilds
    // its tiles or just moves the mark.
    EXPECT_TRUE(Tile(2)->Find("Selected")->activeSelf());
    EXPECT_FALSE(Tile(0)->Find("Selected")->activeSelf());
}

TEST_F(SettingsTest, ABackgroundOutsideTheListIsNotSaved) {
    // Starting from 1 and not 0 tells a refused id apart from one that falls back to the first
    // background.
    settings->ChangeBackground(1);
    // These are the nearest ids outside the range 0 to 3, one on each side. Both the saved id and
    // the picture must stay as they were.
    for (int id : {-1, 4}) {
        settings->ChangeBackground(id);
        EXPECT_EQ(PlayerData::Save.BackgroundId, 1);
        EXPECT_EQ(settings->_background->sprite.Path(), "sprites/backgrounds/background_02.svg");
    }
}

}  // namespace
