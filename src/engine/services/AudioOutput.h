#pragma once
// AudioOutput: the one audio output, a music track with short sounds played on top of it.
#include "engine/AssetRef.h"

namespace engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts the clip from its beginning as the music track, replacing any track.
    virtual void PlayMusic(const SoundClip& clip, bool loop) = 0;
    virtual void StopMusic() = 0;
    // Pause keeps the position; Resume continues from it. Both do nothing without a track.
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    // A track is set and neither paused nor stopped.
    virtual bool IsMusicPlaying() const = 0;
    // Plays the clip once over the music and over other sounds.
    virtual void PlaySound(const SoundClip& clip) = 0;
};

}  // namespace engine
