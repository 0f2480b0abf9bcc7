#pragma once
// ImageLibrary: SDL_image loaded when a picture must first be decoded or a PNG written (SDL_LoadObject), not
// at start: with the raster cache warm a run decodes nothing, and then maps none of its decoders.
#include <SDL2/SDL_image.h>

#include <string>

namespace engine::sdl {

struct ImageLibrary {
    decltype(&IMG_Load) Load = nullptr;
    decltype(&IMG_LoadSizedSVG_RW) LoadSizedSVG_RW = nullptr;
    decltype(&IMG_SavePNG) SavePNG = nullptr;

    // The library of this process, loaded on the first call; null (with the reason in `error`) when it
    // cannot be found or lacks a function. It stays loaded until the process ends.
    static const ImageLibrary* Get(std::string& error);
};

}  // namespace engine::sdl
