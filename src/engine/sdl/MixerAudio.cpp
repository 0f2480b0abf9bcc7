#include "engine/sdl/MixerAudio.h"

#include <SDL2/SDL.h>

#include "engine/Assets.h"
#include "engine/platform/PathText.h"

namespace engine::sdl {

MixerAudio::MixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_Log("lootline: no audio device (%s); playing silently", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(16);
    _open = true;
}

MixerAudio::~MixerAudio() {
    if (!_open) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [clip, music] : _music)
        if (music) Mix_FreeMusic(music);
    for (auto& [clip, chunk] : _chunks)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::LogOnce(const SoundClip& clip) {
    if (_logged.insert(clip).second)
        SDL_Log("lootline: cannot load sound %s: %s", clip.Path().c_str(), Mix_GetError());
}

Mix_Music* MixerAudio::MusicOf(const SoundClip& clip) {
    auto [it, added] = _music.try_emplace(clip, nullptr);
    if (added) {
        it->second = Mix_LoadMUS(platform::Utf8Of(Assets::Resolve(clip.Path())).c_str());
        if (!it->second) LogOnce(clip);
    }
    return it->second;
}

Mix_Chunk* MixerAudio::ChunkOf(const SoundClip& clip) {
    auto [it, added] = _chunks.try_emplace(clip, nullptr);
    if (added) {
        it->second = Mix_LoadWAV(platform::Utf8Of(Assets::Resolve(clip.Path())).c_str());
        if (!it->second) LogOnce(clip);
    }
    return it->second;
}

void MixerAudio::PlayMusic(const SoundClip& clip, bool loop) {
    _playing = !clip.IsEmpty();
    _paused = false;
    _looping = loop;
    if (!_open) return;
    Mix_HaltMusic();
    if (clip.IsEmpty()) return;
    if (Mix_Music* music = MusicOf(clip)) Mix_PlayMusic(music, loop ? -1 : 1);
}

void MixerAudio::StopMusic() {
    _playing = false;
    _paused = false;
    if (_open) Mix_HaltMusic();
}

void MixerAudio::PauseMusic() {
    if (!_playing) return;
    _paused = true;
    if (_open) Mix_PauseMusic();
}

void MixerAudio::ResumeMusic() {
    if (!_playing) return;
    _paused = false;
    if (_open) Mix_ResumeMusic();
}

bool MixerAudio::IsMusicPlaying() const {
    if (!_playing || _paused) return false;
    // A track played once ends by itself.
    if (_open && !_looping) return Mix_PlayingMusic() != 0;
    return true;
}

void MixerAudio::PlaySound(const SoundClip& clip) {
    if (!_open || clip.IsEmpty()) return;
    if (Mix_Chunk* chunk = ChunkOf(clip)) Mix_PlayChannel(-1, chunk, 0);
}

}  // namespace engine::sdl
