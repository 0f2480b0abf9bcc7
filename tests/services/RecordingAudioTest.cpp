/*
 * Takes a recording audio service through starting, pausing, resuming and stopping one track, and
 * checks both its state and its list of calls.
 */
#include <gtest/gtest.h>

#include "engine/services/RecordingAudio.h"

using namespace engine;

TEST(RecordingAudio, RecordsCallsInOrderAndTracksTheTrack) {
    RecordingAudio audio;
    const SoundClip loop = SoundClip::FromPath("sounds/music_night_shift.wav");
    const SoundClip tone = SoundClip::FromPath("sounds/click.wav");
    EXPECT_FALSE(audio.IsMusicPlaying());
    audio.PauseMusic();  // nothing to pause
    // Pausing with no track must leave the state alone, or a track started later could count as
    // paused.
    EXPECT_FALSE(audio.IsMusicPaused());
    audio.PlayMusic(loop, true);
    audio.PlaySound(tone);
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.PauseMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    audio.ResumeMusic();
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.StopMusic();
    audio.ResumeMusic();  // a stopped track stays stopped
    EXPECT_FALSE(audio.IsMusicPlaying());
    // Calls that changed nothing are listed too, such as the first pause and the last resume, so
    // the list shows what was asked for.
    EXPECT_EQ(audio.CallTexts(),
              (std::vector<std::string>{"PauseMusic", "PlayMusic sounds/music_night_shift.wav loop",
                                        "PlaySound sounds/click.wav", "PauseMusic", "ResumeMusic",
                                        "StopMusic", "ResumeMusic"}));
}
