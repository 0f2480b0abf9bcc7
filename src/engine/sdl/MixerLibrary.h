#pragma once
// MixerLibrary: SDL_mixer loaded when the game first plays sound (SDL_LoadObject), not at start: a run that
// never opens audio (headless, tests, benchmarks) maps none of it and none of the decoders it pulls in.
#include <SDL2/SDL_mixer.h>

#include <string>

namespace engine::sdl {

struct MixerLibrary {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_PauseMusic) PauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) ResumeMusic = nullptr;
    decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;

    // The library of this process, loaded on the first call; null (with the reason in `error`) when it
    // cannot be found or lacks a function. It stays loaded until the process ends.
    static const MixerLibrary* Get(std::string& error);
};

}  // namespace engine::sdl
