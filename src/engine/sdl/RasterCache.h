#pragma once
// RasterCache: rasterised pictures kept on disk, keyed by the picture file's content and the raster
// width, so a start need not rasterise again; every file is checked before use and rebuilt when broken.
#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace engine::sdl {

class RasterCache {
public:
    // `folder` is made when first written to.
    explicit RasterCache(std::filesystem::path folder);
    // Waits for the rasters still being written.
    ~RasterCache();
    RasterCache(RasterCache&&) noexcept;
    RasterCache& operator=(RasterCache&&) noexcept;

    // rasters/ in the system's cache folder (platform/Folders); nothing when the system names none.
    static std::optional<std::filesystem::path> DefaultFolder();

    // The stored raster of `source` at `width` (caller frees), or null when it is missing,
    // of another source or size, truncated or damaged.
    SDL_Surface* Load(std::string_view source, int width) const;
    // Whether a raster of `source` at `width` is kept at that height and pixel format (its header only).
    bool Has(std::string_view source, int width, int height, std::uint32_t format) const;
    // Reads the kept raster of `source` at `width` straight into `pixels` (rows `pitch` bytes apart), which
    // then hold garbage when it returns false: missing, of another source, size or format, or damaged.
    bool LoadInto(std::string_view source, int width, int height, std::uint32_t format, void* pixels,
                  int pitch) const;
    // Keeps `surface` (a 32-bit RGBA format, rows unpadded) as the raster of `source` at `width`; failures
    // are silent (the picture is simply rasterised again next time).
    void Store(std::string_view source, int width, SDL_Surface* surface) const;
    // Store on a thread of this cache's own, from a copy of the pixels: the caller need not wait for the
    // disk, and neither `source` nor `surface` (still the caller's) need outlive the call.
    void StoreLater(std::string_view source, int width, const SDL_Surface* surface) const;
    // Waits until every raster given to StoreLater is written (or has failed to be).
    void Flush() const;

    // Whether the folder holds no raster at all (it may not even exist): a first start, which will
    // rasterise everything it shows.
    bool HoldsNothing() const;

    // The file that holds the raster of `source` at `width`.
    std::filesystem::path FileOf(std::string_view source, int width) const;

private:
    struct Writer;
    static std::filesystem::path FileIn(const std::filesystem::path& folder, std::uint64_t sourceHash,
                                        std::size_t sourceSize, int width);
    static void Write(const std::filesystem::path& folder, std::uint64_t sourceHash, std::size_t sourceSize,
                      int width, int height, std::uint32_t format, const void* pixels, std::size_t pitch);

    std::filesystem::path _folder;
    std::unique_ptr<Writer> _writer;
};

}  // namespace engine::sdl
