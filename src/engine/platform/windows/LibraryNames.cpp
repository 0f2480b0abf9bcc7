#include "engine/platform/LibraryNames.h"

namespace engine::platform {

// The DLLs the zip ships beside the program.
std::span<const char* const> ImageLibraryNames() {
    static constexpr const char* kNames[] = {"SDL2_image.dll"};
    return kNames;
}

std::span<const char* const> MixerLibraryNames() {
    static constexpr const char* kNames[] = {"SDL2_mixer.dll"};
    return kNames;
}

}  // namespace engine::platform
