#pragma once
// PathText: paths as UTF-8 text outside the system calls. A path made from or shown as a plain string
// would go through the system's narrow code page on Windows, which cannot hold every name.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::platform {

inline std::filesystem::path PathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string Utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace engine::platform
