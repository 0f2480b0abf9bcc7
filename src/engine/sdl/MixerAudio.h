#pragma once
// MixerAudio: the AudioOutput of play through SDL_mixer (MixerLibrary), loaded on a thread of its own once
// the first frame is shown, its device opened after; until then, and without the library or an audio
// device, it stays silent and keeps the state it is told.
#include <SDL2/SDL_mixer.h>

#include <atomic>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "engine/sdl/MixerLibrary.h"
#include "engine/services/AudioOutput.h"

namespace engine::sdl {

class MixerAudio : public AudioOutput {
public:
    MixerAudio();
    // Starts loading the library on a thread of its own (once).
    void Load();
    // Once it is loaded: opens the audio device (once) and starts the music asked for meanwhile; when that
    // fails one line is logged and every call keeps the state only. Called each frame, on the thread
    // that started SDL.
    void OpenWhenLoaded();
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
    std::string _loadError;
    std::thread _loading;  // sets the two above, then _loaded
    std::atomic<bool> _loaded{false};
    bool _opened = false;  // Open ran
    bool _open = false;    // the device is open
    SoundClip _clip;       // the music asked for
    std::unordered_map<SoundClip, Mix_Music*> _music;
    std::unordered_map<SoundClip, Mix_Chunk*> _chunks;
    std::unordered_set<SoundClip> _logged;
    // The state is kept here too so that a silent output answers like a playing one.
    bool _playing = false, _paused = false, _looping = false;
};

}  // namespace engine::sdl
