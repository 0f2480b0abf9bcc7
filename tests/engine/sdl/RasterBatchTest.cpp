// Pictures rasterised together: banded rasters that match whole ones, roots that are never narrowed when
// narrowing would move the drawing, and the raster cache read and written around the batch.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/sdl/RasterBatch.h"
#include "engine/sdl/RasterCache.h"
#include "engine/sdl/SvgRoot.h"

using engine::sdl::RasterBatch;
using engine::sdl::RasterCache;
using engine::sdl::SvgRoot;
namespace fs = std::filesystem;

namespace {

std::string Asset(const std::string& path) {
    std::ifstream in(fs::path(LOOTLINE_ASSET_DIR) / path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

SDL_Surface* RasteriseOne(std::string_view svg, int width, RasterBatch::Options options) {
    auto done = RasterBatch({{svg, width}}, nullptr, options).Finish();
    EXPECT_EQ(done.size(), 1u);
    return done.empty() ? nullptr : done.front().surface;
}

struct Difference {
    int most = 0;      // the largest difference of one channel
    double share = 0;  // of the channels that differ at all
    bool sameSize = false;
};

Difference Compare(const SDL_Surface* a, const SDL_Surface* b) {
    Difference difference;
    difference.sameSize = a && b && a->w == b->w && a->h == b->h && a->format->format == b->format->format;
    if (!difference.sameSize) return difference;
    long differing = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int i = 0; i < a->w * 4; ++i) {
            const int d = std::abs(rowA[i] - rowB[i]);
            differing += d > 0;
            difference.most = std::max(difference.most, d);
        }
    }
    difference.share = static_cast<double>(differing) / (4.0 * a->w * a->h);
    return difference;
}

RasterBatch::Options Whole() {
    RasterBatch::Options options;
    options.threads = 0;
    options.bandPixels = 0;
    return options;
}

RasterBatch::Options InBands(unsigned threads, int bandPixels = RasterBatch::kBandPixels) {
    RasterBatch::Options options;
    options.threads = threads;
    options.bandPixels = bandPixels;
    return options;
}

// A fixture made to show a seam: one-pixel stripes on the rows either side of every band boundary (a row
// out of place moves a stripe by a whole level of 255), a steep gradient across them, and a circle.
std::string SeamFixture() {
    std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"120\" viewBox=\"0 0 100 60\">"
        "<defs><linearGradient id=\"g\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">"
        "<stop offset=\"0\" stop-color=\"#000\"/><stop offset=\"1\" "
        "stop-color=\"#fff\"/></linearGradient></defs>"
        "<rect x=\"0\" y=\"0\" width=\"100\" height=\"60\" fill=\"url(#g)\"/>"
        "<circle cx=\"50\" cy=\"30\" r=\"24\" fill=\"#c03060\" fill-opacity=\"0.7\"/>";
    for (int row = 0; row < 120; row += 30)  // four bands of 30 rows at 200 px
        for (const int stripe : {row - 1, row}) {
            if (stripe < 0) continue;
            svg += "<rect x=\"0\" y=\"" + std::to_string(stripe * 0.5) +
                   "\" width=\"40\" height=\"0.5\" fill=\"#0f0\"/>";
        }
    return svg + "</svg>";
}

}  // namespace

// Each band restarts the rasteriser's fixed-point stepping down an edge at its own top, where the whole
// raster has carried it from the top of the picture: along a long slanted edge the two differ by a small
// fraction of a pixel (measured: at most 9 levels, on the anti-aliased pixels of such edges only). A band
// out of place by a row would differ by far more, on whole rows.
TEST(RasterBatchBands, TheRealBackdropsInBandsMatchThemWhole) {
    for (const char* name :
         {"background_01", "background_02", "background_03", "background_04", "background_05"}) {
        SCOPED_TRACE(name);
        const std::string svg = Asset(std::string("sprites/backgrounds/") + name + ".svg");
        ASSERT_FALSE(svg.empty());
        constexpr int kWidth = 559;  // the first frame's backdrop at 540 x 960
        ASSERT_EQ(RasterBatch::Bands(svg, kWidth), 8);
        SDL_Surface* whole = RasteriseOne(svg, kWidth, Whole());
        SDL_Surface* banded = RasteriseOne(svg, kWidth, InBands(7));
        const Difference difference = Compare(whole, banded);
        EXPECT_TRUE(difference.sameSize);
        EXPECT_LE(difference.most, 12);
        EXPECT_LT(difference.share, 0.02);
        SDL_FreeSurface(whole);
        SDL_FreeSurface(banded);
    }
}

TEST(RasterBatchBands, AFixtureMadeToShowASeamShowsNone) {
    const std::string svg = SeamFixture();
    const auto options = InBands(3, 200 * 30);
    ASSERT_EQ(RasterBatch::Bands(svg, 200, 200 * 30), 4);
    SDL_Surface* whole = RasteriseOne(svg, 200, Whole());
    SDL_Surface* banded = RasteriseOne(svg, 200, options);
    const Difference difference = Compare(whole, banded);
    EXPECT_TRUE(difference.sameSize);
    EXPECT_LE(difference.most, 2);
    SDL_FreeSurface(whole);
    SDL_FreeSurface(banded);
}

TEST(RasterBatchBands, BandsAreForBigPicturesAndTheSameWhateverTheThreads) {
    const std::string svg = Asset("sprites/backgrounds/background_02.svg");
    EXPECT_EQ(RasterBatch::Bands(svg, 128), 1);  // an icon's worth of pixels
    EXPECT_EQ(RasterBatch::Bands(svg, 559), 8);
    EXPECT_EQ(RasterBatch::Bands(svg, 559, 0), 1);
    SDL_Surface* alone = RasteriseOne(svg, 559, InBands(0));
    SDL_Surface* beside = RasteriseOne(svg, 559, InBands(7));
    EXPECT_EQ(Compare(alone, beside).most, 0);
    SDL_FreeSurface(alone);
    SDL_FreeSurface(beside);
}

struct RootCase {
    const char* what;
    const char* svg;
    bool narrowable;
};

class ARoot : public ::testing::TestWithParam<RootCase> {};

// Narrowing the viewBox moves nothing only when the root's sizes are plain and in the viewBox's shape and
// no length in the drawing is measured against the viewport.
TEST_P(ARoot, IsNarrowedOnlyWhenThatLeavesTheDrawingWhereItWas) {
    const auto root = SvgRoot::Read(GetParam().svg);
    ASSERT_TRUE(root.has_value());
    EXPECT_EQ(root->Narrowable(), GetParam().narrowable);
    if (!GetParam().narrowable) {
        EXPECT_EQ(RasterBatch::Bands(GetParam().svg, 2000, 1000), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    RasterBatch, ARoot,
    ::testing::Values(
        RootCase{"ours",
                 "<svg xmlns=\"x\" width=\"1080\" height=\"1920\" viewBox=\"0 0 1080 1920\"><rect/></svg>",
                 true},
        RootCase{"pixels, commas and single quotes",
                 "<?xml version='1.0'?>\n<svg width='540px' height='960px' viewBox='10,20, 1080,1920'></svg>",
                 true},
        RootCase{"gradients in the shape's own box",
                 "<svg width=\"10\" height=\"10\" viewBox=\"0 0 10 10\"><linearGradient id=\"g\" x2=\"0%\" "
                 "y2=\"100%\"><stop offset=\"50%\"/></linearGradient></svg>",
                 true},
        RootCase{"no viewBox", "<svg width=\"10\" height=\"10\"></svg>", false},
        RootCase{"no height", "<svg width=\"10\" viewBox=\"0 0 10 10\"></svg>", false},
        RootCase{"a size in percent", "<svg width=\"100%\" height=\"10\" viewBox=\"0 0 10 10\"></svg>",
                 false},
        RootCase{"a size in millimetres", "<svg width=\"10mm\" height=\"10mm\" viewBox=\"0 0 10 10\"></svg>",
                 false},
        RootCase{"another shape than the viewBox",
                 "<svg width=\"10\" height=\"20\" viewBox=\"0 0 10 10\"></svg>", false},
        RootCase{"an aspect rule",
                 "<svg width=\"10\" height=\"10\" viewBox=\"0 0 10 10\" "
                 "preserveAspectRatio=\"xMinYMin slice\"></svg>",
                 false},
        RootCase{"a shape sized by the viewport",
                 "<svg width=\"10\" height=\"10\" viewBox=\"0 0 10 10\"><rect height=\"100%\"/></svg>",
                 false},
        RootCase{"a gradient laid out in the viewport",
                 "<svg width=\"10\" height=\"10\" viewBox=\"0 0 10 10\"><linearGradient "
                 "gradientUnits=\"userSpaceOnUse\" y2=\"100%\"/></svg>",
                 false},
        RootCase{
            "a nested document",
            "<svg width=\"10\" height=\"10\" viewBox=\"0 0 10 10\"><svg width=\"5\" height=\"5\"/></svg>",
            false}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
            '_');
        return name;
    });

TEST(RasterBatchRoot, ARootThatDoesNotReadIsNone) {
    for (const char* svg : {"", "<svgx width=\"1\"/>", "<svg width=\"1></svg>", "<svg width></svg>", "<svg "})
        EXPECT_FALSE(SvgRoot::Read(svg).has_value()) << svg;
}

class RasterBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _folder = fs::temp_directory_path() /
                  ("lootline_batch_" + std::string(info->name()) + "_" + std::to_string(getpid()));
        fs::remove_all(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }
    fs::path _folder;
};

// The start-up runs a batch before SDL is initialised and collects it later: nothing here calls SDL_Init.
TEST_F(RasterBatchTest, EveryJobComesBackInOrderWithItsRasterOrWhyNot) {
    const std::string backdrop = Asset("sprites/backgrounds/background_04.svg");
    const std::string square =
        "<svg width=\"4\" height=\"4\" viewBox=\"0 0 4 4\"><rect width=\"4\" height=\"4\"/></svg>";
    RasterBatch batch({{square, 32}, {backdrop, 559}, {"not a picture", 64}, {square, 100}}, nullptr,
                      InBands(3));
    auto jobs = batch.Finish();
    ASSERT_EQ(jobs.size(), 4u);
    const int sizes[][2] = {{32, 32}, {559, 994}, {0, 0}, {100, 100}};
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        SCOPED_TRACE(i);
        if (sizes[i][0] == 0) {
            EXPECT_EQ(jobs[i].surface, nullptr);
            EXPECT_FALSE(jobs[i].error.empty());
            continue;
        }
        ASSERT_NE(jobs[i].surface, nullptr);
        EXPECT_EQ(jobs[i].surface->w, sizes[i][0]);
        EXPECT_EQ(jobs[i].surface->h, sizes[i][1]);
        SDL_FreeSurface(jobs[i].surface);
    }
    EXPECT_TRUE(batch.Finish().empty());
}

TEST_F(RasterBatchTest, ABatchDroppedUnfinishedWaitsAndFreesWhatItMade) {
    const std::string backdrop = Asset("sprites/backgrounds/background_01.svg");
    for (int i = 0; i < 3; ++i) RasterBatch({{backdrop, 559}, {backdrop, 300}}, nullptr);
}

TEST_F(RasterBatchTest, NewRastersAreKeptInTheBackgroundAndKeptOnesReadBack) {
    const std::string backdrop = Asset("sprites/backgrounds/background_02.svg");
    RasterCache disk(_folder);
    auto made = RasterBatch({{backdrop, 559}, {backdrop, 64}}, &disk).Finish();
    disk.Flush();
    for (auto& job : made) {
        SDL_Surface* kept = disk.Load(job.svg, job.width);
        EXPECT_TRUE(Compare(kept, job.surface).sameSize && Compare(kept, job.surface).most == 0) << job.width;
        SDL_FreeSurface(kept);
    }
    // A kept raster, told apart from a fresh one, is what a later batch hands back.
    std::memset(made[0].surface->pixels, 0x5a,
                static_cast<std::size_t>(made[0].surface->pitch) * made[0].surface->h);
    disk.Store(backdrop, 559, made[0].surface);
    auto read = RasterBatch({{backdrop, 559}, {backdrop, 64}}, &disk).Finish();
    EXPECT_EQ(Compare(read[0].surface, made[0].surface).most, 0);
    // A kept file whose header reads but whose pixels do not is made afresh.
    std::string bytes;
    {
        std::ifstream in(disk.FileOf(backdrop, 559), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bytes[bytes.size() / 2] ^= 0x40;
    std::ofstream(disk.FileOf(backdrop, 559), std::ios::binary) << bytes;
    auto again = RasterBatch({{backdrop, 559}, {backdrop, 64}}, &disk).Finish();
    SDL_Surface* fresh = RasteriseOne(backdrop, 559, Whole());
    const Difference difference = Compare(again[0].surface, fresh);
    EXPECT_TRUE(difference.sameSize);
    EXPECT_LE(difference.most, 12);
    SDL_FreeSurface(fresh);
    for (auto* jobs : {&made, &read, &again})
        for (auto& job : *jobs) SDL_FreeSurface(job.surface);
}

TEST_F(RasterBatchTest, WritesNotDeferredAreOnDiskWhenTheBatchFinishes) {
    const std::string square =
        "<svg width=\"4\" height=\"4\" viewBox=\"0 0 4 4\"><rect width=\"4\" height=\"4\"/></svg>";
    RasterCache disk(_folder);
    RasterBatch::Options options;
    options.deferWrites = false;
    auto jobs = RasterBatch({{square, 40}, {square, 80}}, &disk, options).Finish();
    for (auto& job : jobs) {
        EXPECT_TRUE(fs::exists(disk.FileOf(square, job.width))) << job.width;
        SDL_FreeSurface(job.surface);
    }
}
