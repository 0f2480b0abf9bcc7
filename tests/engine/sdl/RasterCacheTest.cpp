// Rasters kept on disk across runs: read back exactly, and never trusted when the file is not what it
// claims to be.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/sdl/RasterCache.h"

using engine::sdl::RasterCache;
namespace fs = std::filesystem;

namespace {

// The cache sees this text only as a key. The 40 by 30 picture stored under it is made by hand in
// SetUp, so no test here rasterises it.
constexpr std::string_view kSource = "<svg viewBox=\"0 0 4 3\"><rect width=\"4\" height=\"3\"/></svg>";
constexpr int kWidth = 40;

// Gives each test a folder of its own and a picture to store. SetUp leaves the folder unmade, so
// the first Store has to create it.
class RasterCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps two runs of the same test at the same time out of each other's
        // folder.
        std::string name = "lootline_rasters_" + std::string(info->name()) + "_" + std::to_string(getpid());
        std::replace(name.begin(), name.end(), '/', '_');  // parameterised names carry a slash
        _folder = fs::temp_directory_path() / name;
        fs::remove_all(_folder);
        _picture = SDL_CreateRGBSurfaceWithFormat(0, kWidth, 30, 32, SDL_PIXELFORMAT_ABGR8888);
        ASSERT_NE(_picture, nullptr);
        auto* pixels = static_cast<Uint32*>(_picture->pixels);
        // The low 24 bits hold the pixel's index and the top byte cycles below 251, so no two
        // pixels are equal and a shifted or swapped row shows. Pixel 252 is 0x010000FC.
        for (int i = 0; i < kWidth * 30; ++i) pixels[i] = 0x01000000u * static_cast<Uint32>(i % 251) + i;
    }
    void TearDown() override {
        // SDL takes null here, which matters because gtest runs TearDown even after an assertion
        // in SetUp has failed.
        SDL_FreeSurface(_picture);
        fs::remove_all(_folder);
    }
    // A failed load arrives as null and counts as different, so the expectation fails instead of
    // crashing. The byte compare uses the pitch of `a` for both, so the two surfaces must have
    // rows of equal length.
    static bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
        return a && b && a->w == b->w && a->h == b->h && a->format->format == b->format->format &&
               std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->pitch) * a->h) == 0;
    }
    std::string Bytes(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Opening for output truncates, so a shorter string really shortens the file. The stream is a
    // temporary and closes at the end of the statement, before any Load that follows.
    void Write(const fs::path& file, const std::string& bytes) const {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    fs::path _folder;
    SDL_Surface* _picture = nullptr;
};

// One way to spoil a stored file: `apply` gets the bytes of a good one and returns what is written
// back, and `what` serves as both failure message and test name.
struct Damage {
    const char* what;
    std::function<std::string(std::string)> apply;
};

class ADamagedRasterFile : public RasterCacheTest, public ::testing::WithParamInterface<Damage> {};

}  // namespace

TEST_F(RasterCacheTest, AStoredRasterReadsBackExactlyForTheSameSourceAndWidthOnly) {
    RasterCache cache(_folder);
    EXPECT_EQ(cache.Load(kSource, kWidth), nullptr) << "nothing kept yet";
    EXPECT_TRUE(cache.HoldsNothing()) << "a folder not made yet";
    cache.Store(kSource, kWidth, _picture);
    EXPECT_FALSE(cache.HoldsNothing());
    SDL_Surface* back = cache.Load(kSource, kWidth);
    EXPECT_TRUE(SamePixels(back, _picture));
    // The caller owns what Load returns.
    SDL_FreeSurface(back);
    EXPECT_EQ(cache.Load(kSource, kWidth + 1), nullptr);
    EXPECT_EQ(cache.Load("<svg viewBox=\"0 0 4 3\"><rect width=\"4\" height=\"2\"/></svg>", kWidth), nullptr)
        << "an edited picture is rasterised afresh";
}

TEST_F(RasterCacheTest, AFileOfAnotherPictureUnderTheSameNameIsNotUsed) {
    RasterCache cache(_folder);
    const std::string other = "<svg viewBox=\"0 0 4 3\"><circle r=\"1\"/></svg>";
    cache.Store(other, kWidth, _picture);
    // The moved file is whole and of the right width, so only what it records about its source can
    // give it away.
    fs::rename(cache.FileOf(other, kWidth), cache.FileOf(kSource, kWidth));
    EXPECT_EQ(cache.Load(kSource, kWidth), nullptr);
}

TEST_F(RasterCacheTest, AnUnwritableFolderLosesNothingButTheCache) {
    // Nothing can be created under /proc, even by root, so Store has to fail quietly here.
    RasterCache cache("/proc/no/such/folder");
    cache.Store(kSource, kWidth, _picture);
    EXPECT_EQ(cache.Load(kSource, kWidth), nullptr);
}

TEST_P(ADamagedRasterFile, IsRefusedWithoutACrashAndRebuiltByTheNextStore) {
    RasterCache cache(_folder);
    cache.Store(kSource, kWidth, _picture);
    const fs::path file = cache.FileOf(kSource, kWidth);
    Write(file, GetParam().apply(Bytes(file)));
    EXPECT_EQ(cache.Load(kSource, kWidth), nullptr) << GetParam().what;
    // The refused file is still in place, so Store must replace it rather than take its presence
    // as a sign that the raster is kept.
    cache.Store(kSource, kWidth, _picture);
    SDL_Surface* back = cache.Load(kSource, kWidth);
    EXPECT_TRUE(SamePixels(back, _picture));
    SDL_FreeSurface(back);
}

namespace {
// Header: magic 8, source hash 8, source size 8, width 4, height 4, format 4, reserved 4, pixel hash 8.
std::string Poke(std::string bytes, std::size_t at, std::uint32_t value) {
    // Overwrites four bytes in the machine's byte order, and `at + 4` must not pass the end.
    // Adding up the sizes above puts width at 24, height at 28, format at 32 and the pixels at 48.
    std::memcpy(bytes.data() + at, &value, 4);
    return bytes;
}
}  // namespace

// The good file is 48 + 40 * 30 * 4 = 4848 bytes. The changed pixel leaves header and length
// intact, so only the pixel hash can tell. The huge height would make a size reckoned in 32 bits
// wrap: 0x7fffffff * 160 comes out as -160.
INSTANTIATE_TEST_SUITE_P(
    RasterCache, ADamagedRasterFile,
    ::testing::Values(Damage{"empty", [](std::string) { return std::string(); }},
                      Damage{"header cut short", [](std::string b) { return b.substr(0, 20); }},
                      Damage{"pixels cut short", [](std::string b) { return b.substr(0, b.size() - 7); }},
                      Damage{"bytes after the pixels", [](std::string b) { return b + "x"; }},
                      Damage{"another magic", [](std::string b) { return b.replace(0, 2, "PN"); }},
                      Damage{"a pixel changed",
                             [](std::string b) { return b.replace(b.size() - 100, 1, "\x7f"); }},
                      Damage{"a huge height", [](std::string b) { return Poke(b, 28, 0x7fffffff); }},
                      Damage{"no height", [](std::string b) { return Poke(b, 28, 0); }},
                      Damage{"another height", [](std::string b) { return Poke(b, 28, 31); }},
                      Damage{"an unknown format", [](std::string b) { return Poke(b, 32, 0x12345678); }},
                      Damage{"another width", [](std::string b) { return Poke(b, 24, kWidth + 1); }},
                      Damage{"random bytes", [](std::string b) { return std::string(b.size(), '\xa5'); }}),
    [](const ::testing::TestParamInfo<Damage>& info) {
        // gtest takes only letters, digits and underscores in these names, so "header cut short"
        // becomes header_cut_short. The names must also stay distinct.
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST_F(RasterCacheTest, ARasterStoredLaterIsOnDiskOnceFlushedOrOnceTheCacheIsGone) {
    {
        RasterCache cache(_folder);
        cache.StoreLater(kSource, kWidth, _picture);
        cache.Flush();
        SDL_Surface* back = cache.Load(kSource, kWidth);
        EXPECT_TRUE(SamePixels(back, _picture));
        SDL_FreeSurface(back);
        SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, kWidth + 1, 5, 32, SDL_PIXELFORMAT_ABGR8888);
        // No Flush follows, so this write has only the cache's destructor at the end of the block
        // to finish it.
        cache.StoreLater(kSource, kWidth + 1, other);
        SDL_FreeSurface(other);  // the cache has its own copy
    }
    // A new cache on the same folder can find the raster only on disk. The surface outlives this
    // temporary cache and is freed below.
    SDL_Surface* later = RasterCache(_folder).Load(kSource, kWidth + 1);
    EXPECT_NE(later, nullptr) << "the cache waits for its writes";
    SDL_FreeSurface(later);
}

// A process killed at any moment of its background writes leaves each raster whole or absent, never one
// that reads as good with other pixels.
TEST_F(RasterCacheTest, AKillDuringBackgroundWritesLeavesNoRasterThatReadsWrong) {
    constexpr int kRasters = 24, kSide = 400;  // 640 KB each
    int ready[2];
    // Made before the fork so that both processes hold its ends.
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Built in the child because fork copies only the calling thread, and a cache made earlier
        // would lose any worker thread of its own.
        RasterCache cache(_folder);
        for (int i = 0; i < kRasters; ++i) {
            SDL_Surface* picture =
                SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ABGR8888);
            // Each picture is one byte value throughout, 1 to 24, so a raster with missing or
            // foreign pixels cannot pass the check below.
            std::memset(picture->pixels, i + 1, static_cast<std::size_t>(picture->pitch) * kSide);
            cache.StoreLater(kSource, kSide + i, picture);
            SDL_FreeSurface(picture);
        }
        // Sent once everything is queued but before Flush, so that the kill can land while files
        // are being written.
        const char byte = 1;
        (void)!write(ready[1], &byte, 1);
        cache.Flush();
        // Leaves without TearDown, which would delete the folder the parent is about to read, and
        // without the exit handlers inherited from the test program.
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    kill(child, SIGKILL);
    // Once this returns the child is gone, and no write of its own can change the folder during
    // the checks.
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    RasterCache cache(_folder);
    int whole = 0;
    for (int i = 0; i < kRasters; ++i) {
        SDL_Surface* back = cache.Load(kSource, kSide + i);
        // An absent raster is a fair outcome of the kill; only one that loads with wrong bytes
        // fails the test.
        if (!back) continue;
        ++whole;
        const auto* pixels = static_cast<const Uint8*>(back->pixels);
        EXPECT_TRUE(std::all_of(pixels, pixels + back->pitch * back->h, [&](Uint8 b) { return b == i + 1; }))
            << i;
        SDL_FreeSurface(back);
    }
    // Where the kill lands is up to the machine (usually a few files in); any moment must do.
    RecordProperty("rasters_whole_at_the_kill", whole);
}
