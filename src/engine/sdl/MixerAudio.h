#pragma once
// MixerAudio: the AudioOutput of play through SDL_mixer, loaded when this is made (MixerLibrary); without
// the library or an audio device it stays silent.
#include <SDL2/SDL_mixer.h>

#include <unordered_map>
#include <unordered_set>

#include "engine/sdl/MixerLibrary.h"
#include "engine/services/AudioOutput.h"

namespace engine::sdl {

class MixerAudio : public AudioOutput {
public:
    // Opens the audio device; when that fails one line is logged and every call keeps the state only.
    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void PlayMusic(const SoundClip& clip, bool loop) override;
    void StopMusic() override;
    void PauseMusic() override;
    void ResumeMusic() override;
    bool IsMusicPlaying() const override;
    void PlaySound(const SoundClip& clip) override;

    bool HasDevice() const { return _open; }

private:
    Mix_Music* MusicOf(const SoundClip& clip);
    Mix_Chunk* ChunkOf(const SoundClip& clip);
    void LogOnce(const SoundClip& clip);

    const MixerLibrary* _mix = nullptr;
    bool _open = false;
    std::unordered_map<SoundClip, Mix_Music*> _music;
    std::unordered_map<SoundClip, Mix_Chunk*> _chunks;
    std::unordered_set<SoundClip> _logged;
    // The state is kept here too so that a silent output answers like a playing one.
    bool _playing = false, _paused = false, _looping = false;
};

}  // namespace engine::sdl
