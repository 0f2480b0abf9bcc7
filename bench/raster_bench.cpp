// Rasterising the first frame's pictures from an empty picture cache, side by side: every picture whole
// against big ones in bands, and the rasters written to the cache by the workers before the frame can go
// on against written afterwards on the cache's own thread. The pictures are those the game's own first
// frame draws at the default 540 x 960 window, each at the raster width the texture cache picks for it.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/sdl/RasterBatch.h"
#include "engine/sdl/RasterCache.h"
#include "engine/sdl/TextureCache.h"
#include "support/GameBoot.h"

namespace fs = std::filesystem;
using engine::sdl::RasterBatch;
using engine::sdl::RasterCache;
using engine::sdl::TextureCache;

namespace {

struct Picture {
    engine::Sprite sprite;
    float pixelWidth;  // as drawn at 540 x 960
    int rasterWidth;
    std::string svg;
};

// The SVG pictures of the game's first frame (covered ones included), once per raster width.
const std::vector<Picture>& FirstFrame() {
    static const std::vector<Picture> pictures = [] {
        const fs::path data =
            fs::temp_directory_path() / ("lootline_raster_bench_" + std::to_string(getpid()));
        std::vector<Picture> found;
        {
            GameBoot::Options options;
            options.dataDir = data;
            options.seed = 7;
            GameBoot game(options);
            game.Engine().RunFrames(1);
            engine::DrawList list;
            game.Engine().BuildDrawList(list);
            for (const auto& command : list.commands) {
                const auto* image = std::get_if<engine::DrawImage>(&command);
                if (!image || image->sprite.IsEmpty() || image->rect.w <= 0 || image->tint.a == 0) continue;
                const fs::path path = engine::Assets::Resolve(image->sprite.Path());
                if (path.extension() != ".svg") continue;
                const float pixelWidth = image->rect.w * 0.5f;
                const int width = TextureCache::Bucket(
                    pixelWidth >= TextureCache::kBackdropWidth ? pixelWidth * 0.5f : pixelWidth);
                bool listed = false;
                for (const Picture& p : found) listed |= p.sprite == image->sprite && p.rasterWidth == width;
                if (listed) continue;
                std::ifstream in(path, std::ios::binary);
                found.push_back({image->sprite,
                                 pixelWidth,
                                 width,
                                 {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}});
            }
        }
        fs::remove_all(data);
        return found;
    }();
    return pictures;
}

const Picture& Backdrop() {
    const auto& pictures = FirstFrame();
    return *std::max_element(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) {
        return a.rasterWidth < b.rasterWidth;
    });
}

// A folder of its own for one run, emptied before and after.
class ColdFolder {
public:
    ColdFolder()
        : _path(fs::temp_directory_path() / ("lootline_raster_bench_cache_" + std::to_string(getpid()))) {
        fs::remove_all(_path);
    }
    ~ColdFolder() { fs::remove_all(_path); }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

void Free(std::vector<RasterBatch::Job>& jobs) {
    for (auto& job : jobs) SDL_FreeSurface(job.surface);
}

enum Mode { kWholeWritten, kBandedWritten, kWholeDeferred, kBandedDeferred };

RasterBatch::Options OptionsFor(Mode mode) {
    RasterBatch::Options options;
    options.bandPixels = (mode == kBandedWritten || mode == kBandedDeferred) ? RasterBatch::kBandPixels : 0;
    options.deferWrites = mode == kWholeDeferred || mode == kBandedDeferred;
    return options;
}

const char* NameOf(Mode mode) {
    switch (mode) {
        case kWholeWritten:
            return "whole, written by the workers";
        case kBandedWritten:
            return "banded, written by the workers";
        case kWholeDeferred:
            return "whole, written after";
        case kBandedDeferred:
            return "banded, written after";
    }
    return "";
}

// The batch alone, to an empty cache (`mode`: whole or banded, writes deferred or not); `backdropOnly`
// rasterises the backdrop alone. The counter "written_ms" is how long after the batch the last file lands.
void RunBatch(benchmark::State& state, bool backdropOnly) {
    const Mode mode = static_cast<Mode>(state.range(0));
    std::vector<const Picture*> pictures;
    if (backdropOnly) {
        pictures.push_back(&Backdrop());
    } else {
        for (const Picture& p : FirstFrame()) pictures.push_back(&p);
    }
    double writtenMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ColdFolder folder;
        std::vector<RasterBatch::Job> jobs;
        for (const Picture* p : pictures) jobs.emplace_back(p->svg, p->rasterWidth);
        {
            RasterCache disk(folder.Path());
            state.ResumeTiming();
            auto done = RasterBatch(std::move(jobs), &disk, OptionsFor(mode)).Finish();
            state.PauseTiming();
            const auto begin = std::chrono::steady_clock::now();
            disk.Flush();
            writtenMs +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
            Free(done);
        }
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(pictures.size()) + " pictures, " + NameOf(mode));
    state.counters["written_ms"] = benchmark::Counter(writtenMs / static_cast<double>(state.iterations()));
}

void BM_ColdFirstFrameRasters(benchmark::State& state) { RunBatch(state, false); }
void BM_ColdBackdropRaster(benchmark::State& state) { RunBatch(state, true); }

// The texture cache's Prepare of the first frame from an empty cache, textures made, as the game runs it
// (banded, writes after); the batch benchmarks above set it beside the way it was.
void BM_ColdPrepare(benchmark::State& state) {
    std::vector<std::pair<engine::Sprite, float>> pictures;
    for (const Picture& p : FirstFrame()) pictures.emplace_back(p.sprite, p.pixelWidth);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    for (auto _ : state) {
        state.PauseTiming();
        ColdFolder folder;
        {
            TextureCache textures(renderer, folder.Path());
            for (const auto& [sprite, width] : pictures)
                textures.Aspect(sprite);  // the files read, as the scene does
            state.ResumeTiming();
            textures.Prepare(pictures);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(pictures.size()) + " pictures");
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// What keeping the backdrop's raster costs the thread that made it: the file written there and then
// (0), or its pixels copied for the cache's own thread (1); "written_ms" is how long the files take after.
void BM_KeepBackdrop(benchmark::State& state) {
    const Picture& backdrop = Backdrop();
    auto made = RasterBatch({{backdrop.svg, backdrop.rasterWidth}}, nullptr).Finish();
    SDL_Surface* surface = made.front().surface;
    double writtenMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ColdFolder folder;
        {
            RasterCache disk(folder.Path());
            state.ResumeTiming();
            if (state.range(0) == 0) {
                disk.Store(backdrop.svg, backdrop.rasterWidth, surface);
            } else {
                disk.StoreLater(backdrop.svg, backdrop.rasterWidth, surface);
            }
            state.PauseTiming();
            const auto begin = std::chrono::steady_clock::now();
            disk.Flush();
            writtenMs +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        }
        state.ResumeTiming();
    }
    SDL_FreeSurface(surface);
    state.SetLabel(state.range(0) == 0 ? "written at once" : "written after");
    state.counters["written_ms"] = benchmark::Counter(writtenMs / static_cast<double>(state.iterations()));
}

void Modes(benchmark::internal::Benchmark* b) {
    for (const Mode mode : {kWholeWritten, kBandedWritten, kWholeDeferred, kBandedDeferred}) b->Arg(mode);
}

}  // namespace

BENCHMARK(BM_ColdFirstFrameRasters)->Apply(Modes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_ColdBackdropRaster)->Apply(Modes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_KeepBackdrop)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(0.5);
BENCHMARK(BM_ColdPrepare)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
