#include "engine/sdl/RasterCache.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Process.h"

namespace engine::sdl {

namespace {

constexpr char kMagic[8] = {'L', 'L', 'R', 'A', 'S', 'T', 'R', '2'};
constexpr int kMaxSide = 8192;

struct Header {
    char magic[8];
    std::uint64_t sourceHash;
    std::uint64_t sourceSize;
    std::uint32_t width, height;
    std::uint32_t format, reserved;
    std::uint64_t pixelHash;
};

// 64-bit FNV-1a over whole words where it can: quick enough to check megabytes on every start.
std::uint64_t Hash(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::uint64_t hash = 0xcbf29ce484222325ull;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * 0x100000001b3ull;
        hash ^= hash >> 29;
    }
    for (; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ull;
    return hash;
}

// Kept in the format the rasteriser gave: blending reads the same pixels the same way either way.
bool IsKeptFormat(std::uint32_t format) {
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888 ||
           format == SDL_PIXELFORMAT_RGBA8888 || format == SDL_PIXELFORMAT_BGRA8888;
}

}  // namespace

std::optional<std::filesystem::path> RasterCache::DefaultFolder() {
    const std::filesystem::path folder = platform::DefaultCacheFolder();
    if (folder.empty()) return std::nullopt;
    return folder / "rasters";
}

std::filesystem::path RasterCache::FileOf(std::string_view source, int width) const {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%zu-%d.raster",
                  static_cast<unsigned long long>(Hash(source.data(), source.size())), source.size(), width);
    return _folder / name;
}

SDL_Surface* RasterCache::Load(std::string_view source, int width) const {
    std::FILE* file = platform::OpenFile(FileOf(source, width), "rb");
    if (!file) return nullptr;
    Header header{};
    SDL_Surface* surface = nullptr;
    const bool headerReads = std::fread(&header, sizeof header, 1, file) == 1 &&
                             std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 &&
                             header.sourceHash == Hash(source.data(), source.size()) &&
                             header.sourceSize == source.size() &&
                             header.width == static_cast<std::uint32_t>(width) && header.width > 0 &&
                             header.width <= kMaxSide && header.height > 0 && header.height <= kMaxSide;
    if (headerReads) {
        const auto w = static_cast<int>(header.width), h = static_cast<int>(header.height);
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, header.format);
    }
    if (surface) {
        // Rows are read one by one in case the surface pads them; then nothing may follow.
        const std::size_t row = static_cast<std::size_t>(surface->w) * 4;
        bool whole = true;
        for (int y = 0; whole && y < surface->h; ++y)
            whole =
                std::fread(static_cast<Uint8*>(surface->pixels) + y * surface->pitch, 1, row, file) == row;
        whole = whole && std::fgetc(file) == EOF;
        std::uint64_t pixels = 0xcbf29ce484222325ull;
        if (whole && surface->pitch == static_cast<int>(row))
            pixels = Hash(surface->pixels, row * static_cast<std::size_t>(surface->h));
        if (!whole || surface->pitch != static_cast<int>(row) || pixels != header.pixelHash) {
            SDL_FreeSurface(surface);
            surface = nullptr;
        }
    }
    std::fclose(file);
    return surface;
}

void RasterCache::Store(std::string_view source, int width, SDL_Surface* surface) const {
    if (!surface || surface->w != width || surface->h <= 0 || surface->h > kMaxSide ||
        !IsKeptFormat(surface->format->format))
        return;
    const std::size_t row = static_cast<std::size_t>(surface->w) * 4;
    if (surface->pitch != static_cast<int>(row)) return;
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.sourceHash = Hash(source.data(), source.size());
    header.sourceSize = source.size();
    header.width = static_cast<std::uint32_t>(surface->w);
    header.height = static_cast<std::uint32_t>(surface->h);
    header.format = surface->format->format;
    header.pixelHash = Hash(surface->pixels, row * static_cast<std::size_t>(surface->h));
    std::error_code ec;
    std::filesystem::create_directories(_folder, ec);
    // Written beside (a name of this thread's own) and renamed into place, so a reader never sees half
    // a file.
    const auto target = FileOf(source, width);
    auto partial = target;
    partial += std::string(".")
                   .append(std::to_string(platform::ProcessId()))
                   .append(".")
                   .append(std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id())))
                   .append(".part");
    std::FILE* file = platform::OpenFile(partial, "wb");
    bool written = file && std::fwrite(&header, sizeof header, 1, file) == 1 &&
                   std::fwrite(surface->pixels, 1, row * static_cast<std::size_t>(surface->h), file) ==
                       row * static_cast<std::size_t>(surface->h);
    if (file) written = std::fclose(file) == 0 && written;
    if (written) std::filesystem::rename(partial, target, ec);
    if (!written || ec) std::filesystem::remove(partial, ec);
}

}  // namespace engine::sdl
