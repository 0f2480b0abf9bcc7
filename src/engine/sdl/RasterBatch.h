#pragma once
// RasterBatch: SVG pictures rasterised together on worker threads (big ones in horizontal bands), kept
// rasters read back from the raster cache and new ones written to it in the background. It needs no
// renderer and no SDL_Init, so a start can run it while the display opens.
#include <SDL2/SDL.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine::sdl {

class RasterCache;

class RasterBatch {
public:
    struct Job {
        Job() = default;
        Job(std::string_view text, int rasterWidth) : svg(text), width(rasterWidth) {}
        std::string_view svg;            // the picture's SVG text, which must outlive the batch
        int width = 0;                   // raster width in pixels; the height follows the picture's shape
        SDL_Surface* surface = nullptr;  // the raster once finished (ABGR8888); null when it cannot be made
        std::string error;               // why it cannot, then
    };
    struct Options {
        // Worker threads started at once (no more than there are pieces of work); the thread that calls
        // Finish works on what is left too, and with 0 does it all (nothing is done before Finish then).
        unsigned threads = DefaultThreads();
        // Pictures of at least four times this many pixels are rasterised in bands of about this many
        // (kMostBands at most); 0 rasterises every picture whole.
        int bandPixels = kBandPixels;
        // New rasters are handed to the cache's background writer (true) or written before Finish returns.
        bool deferWrites = true;
    };
    // About 3 ms of rasterising a screen-wide backdrop.
    static constexpr int kBandPixels = 70'000;
    // The bands depend on the picture alone, never on the threads, so that a picture has the same pixels
    // however it was made.
    static constexpr int kMostBands = 8;
    static unsigned DefaultThreads() {
        // Asked once: the library reads it from the system's files each time.
        static const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
        return threads;
    }
    // The bands a raster of `svg` at `width` is made in when it is not kept: 1 when it is made whole (small,
    // or a root element that cannot be narrowed safely).
    static int Bands(std::string_view svg, int width, int bandPixels = kBandPixels);

    // Starts the work at once. With `disk` (which must outlive the batch), kept rasters are read from it
    // and new ones stored in it.
    RasterBatch(std::vector<Job> jobs, const RasterCache* disk, Options options);
    RasterBatch(std::vector<Job> jobs, const RasterCache* disk)
        : RasterBatch(std::move(jobs), disk, Options{}) {}
    // Drops the work not yet begun, waits for the rest and frees every surface not collected.
    ~RasterBatch();
    RasterBatch(const RasterBatch&) = delete;
    RasterBatch& operator=(const RasterBatch&) = delete;

    // Waits for every job (helping on this thread) and returns them in the order given, with their
    // surfaces, which the caller then owns. Later calls return nothing.
    std::vector<Job> Finish();

private:
    struct Work;
    std::unique_ptr<Work> _work;  // shared with the worker threads
    std::vector<std::thread> _threads;
};

}  // namespace engine::sdl
