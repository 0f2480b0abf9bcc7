/*
 * Loads SDL_mixer by the first library name that works and binds the functions MixerAudio calls
 * through it. Loading happens inside the initialiser of a static, so it runs once, on whichever
 * thread calls Get first; a failure is remembered and given again, not retried. The table is
 * handed out only when complete, so callers need not check single pointers for null.
 */
#include "engine/sdl/MixerLibrary.h"

#include <SDL2/SDL.h>

#include "engine/platform/LibraryNames.h"

namespace engine::sdl {

namespace {

template <class F>
bool Take(void* object, const char* name, F& function, std::string& error) {
    function = reinterpret_cast<F>(SDL_LoadFunction(object, name));
    // The first missing name is kept; later ones leave the message alone.
    if (!function && error.empty()) error = std::string("SDL_mixer lacks ") + name;
    return function != nullptr;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string& error) {
    static std::string failure;
    static const MixerLibrary* const loaded = []() -> const MixerLibrary* {
        void* object = nullptr;
        for (const char* name : platform::MixerLibraryNames())
            if ((object = SDL_LoadObject(name))) break;
        if (!object) {
            // SDL_GetError tells of the last name tried only.
            failure = std::string("SDL_mixer is not installed: ") + SDL_GetError();
            return nullptr;
        }
        static MixerLibrary mix;
        bool all = true;
        all &= Take(object, "Mix_OpenAudio", mix.OpenAudio, failure);
        all &= Take(object, "Mix_CloseAudio", mix.CloseAudio, failure);
        all &= Take(object, "Mix_AllocateChannels", mix.AllocateChannels, failure);
        all &= Take(object, "Mix_LoadMUS", mix.LoadMUS, failure);
        all &= Take(object, "Mix_FreeMusic", mix.FreeMusic, failure);
        all &= Take(object, "Mix_LoadWAV_RW", mix.LoadWAV_RW, failure);
        all &= Take(object, "Mix_FreeChunk", mix.FreeChunk, failure);
        all &= Take(object, "Mix_PlayMusic", mix.PlayMusic, failure);
        all &= Take(object, "Mix_HaltMusic", mix.HaltMusic, failure);
        all &= Take(object, "Mix_PauseMusic", mix.PauseMusic, failure);
        all &= Take(object, "Mix_ResumeMusic", mix.ResumeMusic, failure);
        all &= Take(object, "Mix_PlayingMusic", mix.PlayingMusic, failure);
        all &= Take(object, "Mix_PlayChannelTimed", mix.PlayChannelTimed, failure);
        all &= Take(object, "Mix_HaltChannel", mix.HaltChannel, failure);
        if (all) return &mix;
        // The pointers already bound in mix dangle after this, but null is returned and nobody
        // gets the table.
        SDL_UnloadObject(object);
        return nullptr;
    }();
    if (!loaded) error = failure;
    return loaded;
}

}  // namespace engine::sdl
