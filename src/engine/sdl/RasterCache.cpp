/*
 * Keeps rasterised pictures as files, each named by the hash and length of its source text and the
 * raster width. A file is a Header followed by unpadded rows; reading checks the header against
 * the source and the pixels against their hash, and a mismatch counts as a miss, so the caller
 * just rasterises again. Store writes on the calling thread, while StoreLater copies the pixels
 * into the Writer's queue. Both end in Write, which puts a finished file in place by renaming it.
 */
#include "engine/sdl/RasterCache.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Process.h"

namespace engine::sdl {

namespace {

// ReadHeader rejects a file that starts otherwise, so a change to Header or to either hash needs a
// new value here to make the old files miss.
constexpr char kMagic[8] = {'L', 'L', 'R', 'A', 'S', 'T', 'R', '3'};
// Bounds the sizes read from a file before a surface is allocated for them: at most 8192 x 8192 x
// 4 bytes, 256 MiB.
constexpr int kMaxSide = 8192;

// Written and read as raw memory in the machine's byte order. The fields add up to 48 bytes with
// no padding between them, so field order and types are part of the file format.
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
    // 20 bytes are taken as two words and then four single bytes.
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * 0x100000001b3ull;
        // Multiplying carries changes only towards the high bits; this brings them back down to
        // the low ones.
        hash ^= hash >> 29;
    }
    for (; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ull;
    return hash;
}

// The same step in four lanes that do not wait on each other, folded at the end: a screen of pixels is
// checked in a quarter of the time.
std::uint64_t PixelHash(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::uint64_t lanes[4] = {0xcbf29ce484222325ull, 0x84222325cbf29ce4ull, 0x9e3779b97f4a7c15ull,
                              0x7f4a7c159e3779b9ull};
    std::size_t i = 0;
    for (; i + 32 <= size; i += 32)
        for (int lane = 0; lane < 4; ++lane) {
            std::uint64_t word;
            std::memcpy(&word, bytes + i + 8 * lane, 8);
            lanes[lane] = (lanes[lane] ^ word) * 0x100000001b3ull;
            lanes[lane] ^= lanes[lane] >> 29;
        }
    // The tail shorter than 32 bytes goes through Hash: of 100 bytes, three rounds take 96 and
    // Hash the last 4. An empty tail still gives Hash's starting value.
    std::uint64_t hash = Hash(bytes + i, size - i);
    for (const std::uint64_t lane : lanes) hash = (hash ^ lane) * 0x100000001b3ull;
    return hash;
}

// Kept in the format the rasteriser gave: blending reads the same pixels the same way either way.
bool IsKeptFormat(std::uint32_t format) {
    // All four take 4 bytes a pixel, which every row size of width * 4 here relies on.
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888 ||
           format == SDL_PIXELFORMAT_RGBA8888 || format == SDL_PIXELFORMAT_BGRA8888;
}

}  // namespace

std::optional<std::filesystem::path> RasterCache::DefaultFolder() {
    const std::filesystem::path folder = platform::DefaultCacheFolder();
    // An empty path joined with the name below would give a folder relative to the working
    // directory.
    if (folder.empty()) return std::nullopt;
    return folder / "rasters";
}

// Writes rasters one after another on a thread started by the first; the queue holds copies of the pixels
// and the writer its own folder, so nothing the caller owns need live on (a moved cache takes its writer
// along).
struct RasterCache::Writer {
    struct Pending {
        std::uint64_t sourceHash;
        std::size_t sourceSize;
        int width, height;
        std::uint32_t format;
        std::unique_ptr<Uint8[]> pixels;  // rows unpadded
    };
    std::filesystem::path folder;
    // Guards the queue, both flags and the start of the thread. The folder needs no lock, being
    // set before the thread exists.
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Pending> queue;
    // writing covers the time from taking an entry off the queue until its file is done; without
    // it Flush could return with the last file half written.
    bool writing = false, stopping = false;
    std::thread thread;

    // Does not drop what is queued: Run returns only once the queue is empty, so destroying a
    // cache, or assigning another over it, waits for its pending files.
    ~Writer() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        if (thread.joinable()) thread.join();
    }
    // False when no thread can be started for it.
    bool Add(Pending& pending) {
        {
            // The thread is started under the lock, so two first calls at once cannot both start
            // one; the new thread waits in Run until the entry is queued. It holds this, which
            // stays valid when the cache is moved because the Writer lives behind a pointer.
            const std::lock_guard lock(mutex);
            if (!thread.joinable()) {
                try {
                    thread = std::thread([this] { Run(); });
                } catch (const std::system_error&) {
                    return false;
                }
            }
            queue.push_back(std::move(pending));
        }
        changed.notify_all();
        return true;
    }
    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return stopping || !queue.empty(); });
            // Stopping alone does not end the loop while entries remain.
            if (queue.empty()) return;  // stopping, with everything written
            const Pending next = std::move(queue.front());
            queue.pop_front();
            writing = true;
            // The disk is written without the lock, so Add does not wait for it.
            lock.unlock();
            Write(folder, next.sourceHash, next.sourceSize, next.width, next.height, next.format,
                  next.pixels.get(), static_cast<std::size_t>(next.width) * 4);
            lock.lock();
            writing = false;
            // Wakes Flush, which waits on the same condition.
            changed.notify_all();
        }
    }
    void Flush() {
        std::unique_lock lock(mutex);
        // Entries that other threads add meanwhile are waited for too.
        changed.wait(lock, [this] { return queue.empty() && !writing; });
    }
};

RasterCache::RasterCache(std::filesystem::path folder)
    : _folder(std::move(folder)), _writer(std::make_unique<Writer>()) {
    _writer->folder = _folder;
}
// Defaulted here rather than in the header, as destroying the unique_ptr needs the complete
// Writer.
RasterCache::~RasterCache() = default;
RasterCache::RasterCache(RasterCache&&) noexcept = default;
RasterCache& RasterCache::operator=(RasterCache&&) noexcept = default;

bool RasterCache::HoldsNothing() const {
    std::error_code error;
    // A folder that is missing or cannot be read also yields the end iterator, and so counts as
    // holding nothing.
    return std::filesystem::directory_iterator(_folder, error) == std::filesystem::directory_iterator();
}

std::filesystem::path RasterCache::FileOf(std::string_view source, int width) const {
    return FileIn(_folder, Hash(source.data(), source.size()), source.size(), width);
}

std::filesystem::path RasterCache::FileIn(const std::filesystem::path& folder, std::uint64_t sourceHash,
                                          std::size_t sourceSize, int width) {
    char name[64];
    // A source of 1234 bytes at width 640 gives 16 hex digits and then "-1234-640.raster". The
    // longest name, with a 20-digit size and an 11-character width, is 56 characters and fits the
    // buffer.
    std::snprintf(name, sizeof name, "%016llx-%zu-%d.raster", static_cast<unsigned long long>(sourceHash),
                  sourceSize, width);
    return folder / name;
}

namespace {

// The header of the raster of `source` at `width` when `file` starts with one.
bool ReadHeader(std::FILE* file, std::string_view source, int width, Header& header) {
    // The hash and size are compared again although the file name carries them, so a renamed or
    // foreign file is not taken. A negative width turns into a huge unsigned one and fails the
    // limit.
    return std::fread(&header, sizeof header, 1, file) == 1 &&
           std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 &&
           header.sourceHash == Hash(source.data(), source.size()) && header.sourceSize == source.size() &&
           header.width == static_cast<std::uint32_t>(width) && header.width > 0 &&
           header.width <= kMaxSide && header.height > 0 && header.height <= kMaxSide &&
           IsKeptFormat(header.format);
}

// The pixels after the header, into rows `pitch` bytes apart; false when short, long or damaged.
bool ReadPixels(std::FILE* file, const Header& header, void* pixels, int pitch) {
    const std::size_t row = static_cast<std::size_t>(header.width) * 4;
    // A smaller pitch would make rows overlap and the last one run past the caller's buffer.
    if (pitch < static_cast<int>(row)) return false;
    auto* bytes = static_cast<Uint8*>(pixels);
    bool whole = true;
    if (pitch == static_cast<int>(row)) {
        whole = std::fread(bytes, 1, row * header.height, file) == row * header.height;
    } else {
        for (std::uint32_t y = 0; whole && y < header.height; ++y)
            whole = std::fread(bytes + y * static_cast<std::size_t>(pitch), 1, row, file) == row;
    }
    // One byte more than the header promises also makes the file invalid.
    if (!whole || std::fgetc(file) != EOF) return false;
    if (pitch == static_cast<int>(row)) return PixelHash(bytes, row * header.height) == header.pixelHash;
    // Padded rows: the hash runs over the rows as one string, as it was made.
    std::vector<Uint8> packed(row * header.height);
    // At width 3 and pitch 16, 12 bytes of each row are copied and the 4 of padding left out,
    // since the stored hash never saw them.
    for (std::uint32_t y = 0; y < header.height; ++y)
        std::memcpy(packed.data() + y * row, bytes + y * static_cast<std::size_t>(pitch), row);
    return PixelHash(packed.data(), packed.size()) == header.pixelHash;
}

}  // namespace

// Null means missing, mismatched or damaged alike; RasterBatch then rasterises the picture. A
// surface returned belongs to the caller.
SDL_Surface* RasterCache::Load(std::string_view source, int width) const {
    std::FILE* file = platform::OpenFile(FileOf(source, width), "rb");
    if (!file) return nullptr;
    Header header{};
    SDL_Surface* surface = nullptr;
    if (ReadHeader(file, source, width, header)) {
        const auto w = static_cast<int>(header.width), h = static_cast<int>(header.height);
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, header.format);
    }
    if (surface && !ReadPixels(file, header, surface->pixels, surface->pitch)) {
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    std::fclose(file);
    return surface;
}

// Reads the header only, so true does not promise sound pixels: a later Load can still fail on
// their hash.
bool RasterCache::Has(std::string_view source, int width, int height, std::uint32_t format) const {
    std::FILE* file = platform::OpenFile(FileOf(source, width), "rb");
    if (!file) return false;
    Header header{};
    const bool has = ReadHeader(file, source, width, header) &&
                     header.height == static_cast<std::uint32_t>(height) && header.format == format;
    std::fclose(file);
    return has;
}

bool RasterCache::LoadInto(std::string_view source, int width, int height, std::uint32_t format, void* pixels,
                           int pitch) const {
    std::FILE* file = platform::OpenFile(FileOf(source, width), "rb");
    if (!file) return false;
    Header header{};
    // The order matters: the height and format are compared before ReadPixels writes into the
    // caller's memory. When the pixels turn out short or damaged the result is false, but the
    // buffer has already been overwritten in part or whole.
    const bool read = ReadHeader(file, source, width, header) &&
                      header.height == static_cast<std::uint32_t>(height) && header.format == format &&
                      ReadPixels(file, header, pixels, pitch);
    std::fclose(file);
    return read;
}

void RasterCache::Store(std::string_view source, int width, SDL_Surface* surface) const {
    if (!surface) return;
    Write(_folder, Hash(source.data(), source.size()), source.size(), width, surface->h,
          surface->format->format, surface->pixels, static_cast<std::size_t>(surface->pitch));
}

void RasterCache::StoreLater(std::string_view source, int width, const SDL_Surface* surface) const {
    // Checked before copying, so that no memory or queue place goes to a raster that Write would
    // refuse.
    if (!surface || surface->w != width || surface->h <= 0 || surface->h > kMaxSide ||
        !IsKeptFormat(surface->format->format))
        return;
    const std::uint64_t hash = Hash(source.data(), source.size());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // A cache moved from, or one that cannot start its thread, writes at once.
    if (_writer) {
        // Not cleared first: every byte is copied over.
        Writer::Pending pending{
            hash,
            source.size(),
            width,
            surface->h,
            surface->format->format,
            std::unique_ptr<Uint8[]>(new Uint8[row * static_cast<std::size_t>(surface->h)])};
        // Copying row by row drops the surface's padding, which gives Write the pitch it demands.
        for (int y = 0; y < surface->h; ++y)
            std::memcpy(pending.pixels.get() + y * row,
                        static_cast<const Uint8*>(surface->pixels) + y * surface->pitch, row);
        // Add takes the pixels over only when it returns true.
        if (_writer->Add(pending)) return;
    }
    Write(_folder, hash, source.size(), width, surface->h, surface->format->format, surface->pixels,
          static_cast<std::size_t>(surface->pitch));
}

void RasterCache::Flush() const {
    if (_writer) _writer->Flush();
}

// Reports nothing: a raster that cannot be written is simply missing at the next Load.
void RasterCache::Write(const std::filesystem::path& folder, std::uint64_t sourceHash, std::size_t sourceSize,
                        int width, int height, std::uint32_t format, const void* pixels, std::size_t pitch) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // The pixels are hashed and written as one block, so padded rows are refused.
    if (width <= 0 || height <= 0 || height > kMaxSide || !IsKeptFormat(format) || pitch != row) return;
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.sourceHash = sourceHash;
    header.sourceSize = sourceSize;
    header.width = static_cast<std::uint32_t>(width);
    header.height = static_cast<std::uint32_t>(height);
    header.format = format;
    header.pixelHash = PixelHash(pixels, row * static_cast<std::size_t>(height));
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Written beside (a name of this thread's own) and renamed into place, so a reader never sees half
    // a file.
    const auto target = FileIn(folder, sourceHash, sourceSize, width);
    auto partial = target;
    // The process and thread ids keep two writers of the same raster out of each other's partial
    // file.
    partial += std::string(".")
                   .append(std::to_string(platform::ProcessId()))
                   .append(".")
                   .append(std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id())))
                   .append(".part");
    std::FILE* file = platform::OpenFile(partial, "wb");
    bool written = file && std::fwrite(&header, sizeof header, 1, file) == 1 &&
                   std::fwrite(pixels, 1, row * static_cast<std::size_t>(height), file) ==
                       row * static_cast<std::size_t>(height);
    // fclose comes first in the condition so that the file is closed even after a failed write;
    // its result counts because buffered bytes may reach the disk only then.
    if (file) written = std::fclose(file) == 0 && written;
    if (written) std::filesystem::rename(partial, target, ec);
    // A successful rename clears ec, so an earlier error from create_directories does not matter
    // here. Otherwise the partial file is removed, and an older target stays as it was.
    if (!written || ec) std::filesystem::remove(partial, ec);
}

}  // namespace engine::sdl
