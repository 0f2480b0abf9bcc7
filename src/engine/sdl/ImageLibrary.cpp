/*
 * Resolves three SDL_image functions by name at run time into one table shared by the whole
 * process. The first Get runs the loading lambda and fixes the outcome, good or bad, for later
 * calls; threads that call meanwhile wait for it, which matters as RasterBatch asks from its
 * workers.
 */
#include "engine/sdl/ImageLibrary.h"

#include <SDL2/SDL.h>

#include "engine/platform/LibraryNames.h"

namespace engine::sdl {

namespace {

template <class F>
bool Take(void* object, const char* name, F& function, std::string& error) {
    function = reinterpret_cast<F>(SDL_LoadFunction(object, name));
    if (!function && error.empty()) error = std::string("SDL_image lacks ") + name;
    return function != nullptr;
}

}  // namespace

const ImageLibrary* ImageLibrary::Get(std::string& error) {
    static std::string failure;
    static const ImageLibrary* const loaded = []() -> const ImageLibrary* {
        void* object = nullptr;
        for (const char* name : platform::ImageLibraryNames())
            if ((object = SDL_LoadObject(name))) break;
        if (!object) {
            failure = std::string("SDL_image is not installed: ") + SDL_GetError();
            return nullptr;
        }
        static ImageLibrary image;
        bool all = true;
        // Binding goes on after a miss, yet the error names only the first function missing.
        all &= Take(object, "IMG_Load", image.Load, failure);
        all &= Take(object, "IMG_LoadSizedSVG_RW", image.LoadSizedSVG_RW, failure);
        all &= Take(object, "IMG_SavePNG", image.SavePNG, failure);
        if (all) return &image;
        SDL_UnloadObject(object);
        return nullptr;
    }();
    if (!loaded) error = failure;
    return loaded;
}

}  // namespace engine::sdl
