#include "engine/platform/LibraryNames.h"

namespace engine::platform {

// The runtime package's soname first, then a development link.
std::span<const char* const> ImageLibraryNames() {
    static constexpr const char* kNames[] = {"libSDL2_image-2.0.so.0", "libSDL2_image.so"};
    return kNames;
}

std::span<const char* const> MixerLibraryNames() {
    static constexpr const char* kNames[] = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};
    return kNames;
}

}  // namespace engine::platform
