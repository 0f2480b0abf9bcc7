// The sound player: the repeat rule for short sounds, the music switch and the track list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "engine/services/RecordingAudio.h"
#include "ui/AudioManager.h"

using engine::RecordingAudio;
using engine::SoundClip;

namespace {

// Runs AudioManager in a bare engine with a recorder in place of the sound output, and compares
// the recorded calls with the expected ones. The settings it obeys are shared static data: the
// sound and music switches, the saved track number, the track list and the clips that may repeat.
// Tests change these and then call the player or run a frame. The first frame starts the saved
// music, so whatever that start depends on is set before it.
SoundClip Clip(const std::string& path) { return SoundClip::FromPath(path); }

class AudioManagerTest : public ::testing::Test {
protected:
    // The recorder is attached before any frame runs, so it also catches the music that the first
    // frame starts. Shared data is cleared first and filled afterwards, since clearing would wipe
    // the lists.
    void SetUp() override {
        Reset();
        Data::Config.UniversalButtons = {"tick", "click"};
        Data::Config.MusicList = {Clip("sounds/music_a.wav"), Clip("sounds/music_b.wav"),
                                  Clip("sounds/music_c.wav")};
        player = engine::GameObject::Create("Audio", engine.Root())->AddComponent<AudioManager>();
        player->_audioSource = &audio;
    }
    void TearDown() override { Reset(); }
    // PlayerData and Data outlive a test, so a switch left off or a changed list would otherwise
    // carry over into the next one.
    static void Reset() {
        PlayerData::Reset();
        Data::Reset();
    }
    // The clips played as short sounds, in order.
    std::vector<std::string> Sounds() const {
        // Music calls land in the same record and are left out here.
        std::vector<std::string> played;
        for (const auto& call : audio.Calls())
            if (call.op == RecordingAudio::Op::PlaySound) played.push_back(AudioManager::ClipName(call.clip));
        return played;
    }
    // Starts the player on its first frame and forgets what that played.
    void StartPlayer() {
        engine.RunFrames(1);
        audio.ClearCalls();
    }

    engine::Engine engine;
    RecordingAudio audio;
    AudioManager* player = nullptr;
};

TEST_F(AudioManagerTest, ClipNamesAreFileNamesWithoutFolderOrExtension) {
    struct Case {
        const char* path;
        const char* name;
    };
    // Only the last extension is cut, so "rank.up.wav" keeps its inner dot and becomes "rank.up".
    // A path without folder or extension parts loses nothing, and an empty clip has an empty name.
    for (const Case c : {Case{"sounds/click.wav", "click"}, Case{"click.ogg", "click"},
                         Case{"a/b/tick", "tick"}, Case{"sounds/rank.up.wav", "rank.up"}, Case{"", ""}})
        EXPECT_EQ(AudioManager::ClipName(Clip(c.path)), c.name) << c.path;
}

TEST_F(AudioManagerTest, TheRepeatRuleSkipsAnImmediateRepeatUnlessTheClipIsListed) {
    struct Case {
        std::vector<std::string> requested;
        std::vector<std::string> played;
    };
    const std::vector<Case> cases = {
        {{"alert", "alert"}, {"alert"}},  // the same clip twice plays once
        {{"alert", "alert", "alert"}, {"alert"}},
        {{"alert", "money", "alert"},
         {"alert", "money", "alert"}},  // another clip between lets it play again
        {{"click", "click", "click"}, {"click", "click", "click"}},  // listed: repeats freely
        {{"tick", "tick"}, {"tick", "tick"}},
        {{"alert", "click", "click", "alert", "alert"}, {"alert", "click", "click", "alert"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.requested));
        // One player serves all the cases, so the remembered clip is cleared; otherwise a case
        // that begins with the clip which ended the previous one would lose its first sound.
        player->_lastPlayedSound = {};
        audio.ClearCalls();
        for (const auto& name : c.requested) player->PlaySound(Clip("sounds/" + name + ".wav"));
        EXPECT_EQ(Sounds(), c.played);
        // This holds even when the last request was refused, because a refused clip is the very
        // one already remembered.
        EXPECT_EQ(player->_lastPlayedSound, Clip("sounds/" + c.requested.back() + ".wav"));
    }
}

TEST_F(AudioManagerTest, ListedNamesMatchTheClipNameNotItsPath) {
    // Clips are looked up as plain "alert", so neither entry matches: one still has folder and
    // extension, the other the extension. The clip counts as unlisted and its repeat is refused.
    Data::Config.UniversalButtons = {"sounds/alert.wav", "alert.wav"};
    player->PlaySound(Clip("sounds/alert.wav"));
    player->PlaySound(Clip("sounds/alert.wav"));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"alert"}));
}

TEST_F(AudioManagerTest, WithSoundOffNothingPlaysAndTheLastSoundIsKept) {
    player->PlaySound(Clip("sounds/alert.wav"));
    PlayerData::SoundState = false;
    player->PlaySound(Clip("sounds/money.wav"));
    EXPECT_EQ(player->_lastPlayedSound, Clip("sounds/alert.wav"));
    PlayerData::SoundState = true;
    // The skipped sound did not count as played in between, so the repeat is still refused.
    player->PlaySound(Clip("sounds/alert.wav"));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"alert"}));
}

TEST_F(AudioManagerTest, AnEmptyClipPlaysNothingAndIsNotRemembered) {
    player->PlaySound(Clip("sounds/alert.wav"));
    // If the empty clip were remembered, it would count as a sound in between and the second alert
    // would play.
    player->PlaySound({});
    player->PlaySound(Clip("sounds/alert.wav"));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"alert"}));
    EXPECT_EQ(player->_lastPlayedSound, Clip("sounds/alert.wav"));
}

TEST_F(AudioManagerTest, TheFirstFramePlaysTheSavedTrackLooping) {
    // The saved number counts from zero, so 1 is the second track. It is set before the first
    // frame because that is when it is read.
    PlayerData::Save.MusicId = 1;
    engine.RunFrames(1);
    EXPECT_EQ(audio.CallTexts(), (std::vector<std::string>{"PlayMusic sounds/music_b.wav loop"}));
    EXPECT_TRUE(audio.IsMusicPlaying());
}

TEST_F(AudioManagerTest, ASavedTrackOutsideTheListFallsBackToTheFirst) {
    // The list has three tracks, so 3 is the first number past its end; -1 covers the other side.
    for (int saved : {3, 99, -1}) {
        SCOPED_TRACE(saved);
        // The start happens once, on a player's first frame, so each number needs a new engine and
        // player.
        engine::Engine fresh;
        RecordingAudio out;
        auto* other = engine::GameObject::Create("Audio", fresh.Root())->AddComponent<AudioManager>();
        other->_audioSource = &out;
        PlayerData::Save.MusicId = saved;
        fresh.RunFrames(1);
        EXPECT_EQ(out.Music(), Clip("sounds/music_a.wav"));
        // The corrected number is written back to the save, not just used for playing. The next
        // change therefore counts from 0 and reaches track 1.
        EXPECT_EQ(PlayerData::Save.MusicId, 0);
        other->ChangeMusic();
        EXPECT_EQ(PlayerData::Save.MusicId, 1);
        EXPECT_EQ(out.Music(), Clip("sounds/music_b.wav"));
    }
}

TEST_F(AudioManagerTest, WithMusicOffAtStartNothingPlays) {
    PlayerData::MusicState = false;
    engine.RunFrames(1);
    EXPECT_TRUE(audio.Calls().empty());
}

TEST_F(AudioManagerTest, ChangeMusicAdvancesAndWrapsToTheFirstTrack) {
    StartPlayer();
    std::vector<int> ids;
    std::vector<std::string> tracks;
    for (int i = 0; i < 4; ++i) {
        player->ChangeMusic();
        ids.push_back(PlayerData::Save.MusicId);
        tracks.push_back(AudioManager::ClipName(audio.Music()));
        EXPECT_TRUE(audio.IsMusicPlaying());
    }
    // The start is track 0, and each change goes one further modulo three: 1, 2, back to 0, then
    // 1.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(tracks, (std::vector<std::string>{"music_b", "music_c", "music_a", "music_b"}));
    // Each change pauses the old track and starts the new one from its beginning.
    EXPECT_EQ(audio.CallTexts()[0], "PauseMusic");
    EXPECT_EQ(audio.CallTexts()[1], "PlayMusic sounds/music_b.wav loop");
}

TEST_F(AudioManagerTest, ChangeMusicWithMusicOffAdvancesTheTrackAndPlaysNothing) {
    StartPlayer();
    PlayerData::MusicState = false;
    // Setting the switch alone does not silence the track; SetMusic applies it. The stop it
    // records is cleared so that the check below sees only what ChangeMusic does.
    player->SetMusic();
    audio.ClearCalls();
    player->ChangeMusic();
    player->ChangeMusic();
    EXPECT_EQ(PlayerData::Save.MusicId, 2);
    EXPECT_TRUE(audio.Calls().empty());
    // Switched on again, the chosen track is the one that plays.
    PlayerData::MusicState = true;
    player->SetMusic();
    EXPECT_EQ(audio.CallTexts(), (std::vector<std::string>{"PlayMusic sounds/music_c.wav loop"}));
}

TEST_F(AudioManagerTest, SetMusicStopsAndRestartsWithTheSwitch) {
    StartPlayer();
    PlayerData::MusicState = false;
    player->SetMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    player->PlayMusic();  // off: the advert's resume plays nothing
    EXPECT_FALSE(audio.IsMusicPlaying());
    PlayerData::MusicState = true;
    player->SetMusic();
    EXPECT_TRUE(audio.IsMusicPlaying());
    // Switching off stops the track and switching on starts it from the beginning, unlike a pause,
    // which resumes. The PlayMusic call made while the music was off leaves no trace between the
    // two.
    EXPECT_EQ(audio.CallTexts(),
              (std::vector<std::string>{"StopMusic", "PlayMusic sounds/music_a.wav loop"}));
}

TEST_F(AudioManagerTest, PauseAndPlayResumeTheTrackWhileMusicIsOn) {
    StartPlayer();
    player->PauseMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    player->PlayMusic();
    EXPECT_TRUE(audio.IsMusicPlaying());
    player->PlayMusic();  // already playing: left alone
    EXPECT_EQ(audio.CallTexts(), (std::vector<std::string>{"PauseMusic", "ResumeMusic"}));
    // Only the switch changes here, without SetMusic, so the output is still playing; PauseMusic
    // goes by the switch and sends nothing.
    PlayerData::MusicState = false;
    audio.ClearCalls();
    player->PauseMusic();
    EXPECT_TRUE(audio.Calls().empty());
}

TEST_F(AudioManagerTest, TheFirstSoundPlayerStaysTheInstance) {
    // No frame has run yet, so the instance is claimed when the component is added, not when it
    // starts. A later player leaves it as it is.
    EXPECT_EQ(AudioManager::Instance, player);
    engine::GameObject::Create("Second", engine.Root())->AddComponent<AudioManager>();
    EXPECT_EQ(AudioManager::Instance, player);
}

}  // namespace
