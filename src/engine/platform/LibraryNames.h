#pragma once
// LibraryNames: the file names the libraries loaded on demand go by on this system, in the order to try.
#include <span>

namespace engine::platform {

std::span<const char* const> ImageLibraryNames();  // SDL_image 2
std::span<const char* const> MixerLibraryNames();  // SDL_mixer 2

}  // namespace engine::platform
