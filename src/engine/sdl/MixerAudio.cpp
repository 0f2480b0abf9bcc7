/*
 * Records what music is wanted and, once a device is open, passes the calls on to SDL_mixer. Load
 * fetches the library on a thread; OpenWhenLoaded picks the result up on a later frame, opens the
 * device and replays the recorded state. Loaded tracks and sounds stay in maps by clip until the
 * destructor frees them.
 */
#include "engine/sdl/MixerAudio.h"

#include <SDL2/SDL.h>

#include <string>

#include "engine/Assets.h"
#include "engine/platform/PathText.h"

namespace engine::sdl {

MixerAudio::MixerAudio() = default;

void MixerAudio::Load() {
    // The library with its own libraries takes tens of milliseconds to load, and holds up the loading of
    // any other library meanwhile (the window system's among them).
    if (_loading.joinable() || _opened) return;
    _loading = std::thread([this] {
        _mix = MixerLibrary::Get(_loadError);
        // Set last: OpenWhenLoaded reads _mix and _loadError without a lock, but only after seeing
        // this.
        _loaded = true;
    });
}

void MixerAudio::OpenWhenLoaded() {
    if (_opened || !_loaded) return;
    _opened = true;
    _loading.join();
    if (!_mix) {
        SDL_Log("lootline: no audio library (%s); playing silently", _loadError.c_str());
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || _mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_Log("lootline: no audio device (%s); playing silently", SDL_GetError());
        return;
    }
    _mix->AllocateChannels(16);
    _open = true;
    if (_playing && !_clip.IsEmpty()) {
        if (Mix_Music* music = MusicOf(_clip)) _mix->PlayMusic(music, _looping ? -1 : 1);
        // A pause asked for before the device opened is applied after the start, so ResumeMusic
        // has a track to go on with.
        if (_paused) _mix->PauseMusic();
    }
}

MixerAudio::~MixerAudio() {
    // A std::thread destroyed while still joinable ends the program.
    if (_loading.joinable()) _loading.join();
    if (!_open) return;
    _mix->HaltMusic();
    _mix->HaltChannel(-1);
    for (auto& [clip, music] : _music)
        if (music) _mix->FreeMusic(music);
    for (auto& [clip, chunk] : _chunks)
        if (chunk) _mix->FreeChunk(chunk);
    _mix->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::LogOnce(const SoundClip& clip) {
    if (_logged.insert(clip).second)
        SDL_Log("lootline: cannot load sound %s: %s", clip.Path().c_str(), SDL_GetError());
}

Mix_Music* MixerAudio::MusicOf(const SoundClip& clip) {
    // The null entry stays when loading fails, so a bad clip is not read from disk again on each
    // play.
    auto [it, added] = _music.try_emplace(clip, nullptr);
    if (added) {
        it->second = _mix->LoadMUS(platform::Utf8Of(Assets::Resolve(clip.Path())).c_str());
        if (!it->second) LogOnce(clip);
    }
    return it->second;
}

Mix_Chunk* MixerAudio::ChunkOf(const SoundClip& clip) {
    auto [it, added] = _chunks.try_emplace(clip, nullptr);
    if (added) {
        // The final 1 has SDL_mixer close the RWops, also on failure.
        it->second =
            _mix->LoadWAV_RW(SDL_RWFromFile(platform::Utf8Of(Assets::Resolve(clip.Path())).c_str(), "rb"), 1);
        if (!it->second) LogOnce(clip);
    }
    return it->second;
}

void MixerAudio::PlayMusic(const SoundClip& clip, bool loop) {
    _playing = !clip.IsEmpty();
    _paused = false;
    _looping = loop;
    _clip = clip;
    if (!_open) return;
    _mix->HaltMusic();
    if (clip.IsEmpty()) return;
    if (Mix_Music* music = MusicOf(clip)) _mix->PlayMusic(music, loop ? -1 : 1);
}

void MixerAudio::StopMusic() {
    _playing = false;
    _paused = false;
    if (_open) _mix->HaltMusic();
}

void MixerAudio::PauseMusic() {
    if (!_playing) return;
    _paused = true;
    if (_open) _mix->PauseMusic();
}

void MixerAudio::ResumeMusic() {
    if (!_playing) return;
    _paused = false;
    if (_open) _mix->ResumeMusic();
}

bool MixerAudio::IsMusicPlaying() const {
    if (!_playing || _paused) return false;
    // A track played once ends by itself.
    if (_open && !_looping) return _mix->PlayingMusic() != 0;
    return true;
}

void MixerAudio::PlaySound(const SoundClip& clip) {
    if (!_open || clip.IsEmpty()) return;
    // The first -1 takes any free channel; with all 16 busy the sound is dropped.
    if (Mix_Chunk* chunk = ChunkOf(clip)) _mix->PlayChannelTimed(-1, chunk, 0, -1);
}

}  // namespace engine::sdl
