#include "engine/sdl/RasterBatch.h"

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/sdl/ImageLibrary.h"
#include "engine/sdl/RasterCache.h"
#include "engine/sdl/SvgRoot.h"

namespace engine::sdl {

namespace {

// The rasteriser's output format, which the joined surface of a banded picture takes too.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ABGR8888;

SDL_Surface* RasteriseText(std::string_view svg, int width, std::string& error) {
    std::string why;
    const ImageLibrary* image = ImageLibrary::Get(why);
    if (!image) {
        error = "cannot decode pictures: " + why;
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // The sized loader leaves its source open; height 0 keeps the aspect.
    SDL_Surface* surface = rw ? image->LoadSizedSVG_RW(rw, width, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) error = SDL_GetError();  // the error is this thread's own
    return surface;
}

}  // namespace

struct RasterBatch::Work {
    struct Task {
        std::size_t job;
        int band;  // -1: the kept raster, or else the whole picture
    };
    struct Plan {
        std::optional<SvgRoot> root;  // set when banded
        int height = 0;               // of the whole raster, when banded
        int bands = 1;
        std::once_flag made;            // the joined surface, by the first band done
        SDL_Surface* joined = nullptr;  // the banded raster being filled
        std::atomic<int> bandsLeft{0};
        std::atomic<bool> bandFailed{false};
    };

    Work(std::vector<Job> given, const RasterCache* cache, Options chosen)
        : jobs(std::move(given)), plans(jobs.size()), disk(cache), options(chosen) {}

    // Takes tasks until none is left or the batch is dropped.
    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return stopping || !queue.empty() || running == 0; });
            if (stopping || queue.empty()) return;  // an empty queue with nothing running stays empty
            const Task task = queue.front();
            queue.pop_front();
            ++running;
            lock.unlock();
            Do(task);
            lock.lock();
            if (--running == 0 && queue.empty()) changed.notify_all();
        }
    }

    void Do(const Task& task) {
        Job& job = jobs[task.job];
        if (task.band >= 0) return Band(job, plans[task.job], task.band);
        if (disk)
            if ((job.surface = disk->Load(job.svg, job.width))) return;
        job.surface = RasteriseText(job.svg, job.width, job.error);
        Keep(job);
    }

    // Rasterises rows [top, bottom) of a banded picture into its joined surface; the last band done
    // hands the picture on.
    void Band(Job& job, Plan& plan, int band) {
        const int top = plan.height * band / plan.bands, bottom = plan.height * (band + 1) / plan.bands;
        // One spare row, so the rasteriser's rounding of the narrowed height never leaves a row short.
        const std::string text = plan.root->Narrowed(job.svg, job.width, top, bottom + 1);
        std::string error;
        SDL_Surface* part = RasteriseText(text, job.width, error);
        // Made once a band is ready rather than up front, so that no band waits for its pages.
        std::call_once(plan.made, [&] {
            plan.joined = SDL_CreateRGBSurfaceWithFormat(0, job.width, plan.height, 32, kFormat);
        });
        if (plan.joined && part && part->w == job.width && part->h >= bottom - top &&
            part->format->format == kFormat) {
            for (int y = top; y < bottom; ++y)
                std::memcpy(static_cast<Uint8*>(plan.joined->pixels) + y * plan.joined->pitch,
                            static_cast<const Uint8*>(part->pixels) + (y - top) * part->pitch,
                            static_cast<std::size_t>(job.width) * 4);
        } else {
            plan.bandFailed = true;
        }
        if (part) SDL_FreeSurface(part);
        if (plan.bandsLeft.fetch_sub(1) != 1) return;
        if (plan.bandFailed) {
            // Whatever went wrong in a band, the whole picture says best whether it can be made.
            if (plan.joined) SDL_FreeSurface(plan.joined);
            job.surface = RasteriseText(job.svg, job.width, job.error);
        } else {
            job.surface = plan.joined;
        }
        plan.joined = nullptr;
        Keep(job);
    }

    // A new raster goes to the disk, in the background unless told otherwise.
    void Keep(const Job& job) const {
        if (!disk || !job.surface) return;
        if (!options.deferWrites) return disk->Store(job.svg, job.width, job.surface);
        disk->StoreLater(job.svg, job.width, job.surface);
    }

    std::vector<Job> jobs;
    std::vector<Plan> plans;
    const RasterCache* disk;
    Options options;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Task> queue;
    int running = 0;
    bool stopping = false, collected = false;
};

namespace {
int BandsOf(const std::optional<SvgRoot>& root, int width, int bandPixels) {
    if (bandPixels <= 0 || width <= 0 || !root || !root->Narrowable()) return 1;
    const double pixels = static_cast<double>(width) * root->HeightAt(width);
    if (pixels < 4.0 * bandPixels) return 1;
    return static_cast<int>(std::min<double>(RasterBatch::kMostBands, std::ceil(pixels / bandPixels)));
}
}  // namespace

int RasterBatch::Bands(std::string_view svg, int width, int bandPixels) {
    return BandsOf(SvgRoot::Read(svg), width, bandPixels);
}

RasterBatch::RasterBatch(std::vector<Job> jobs, const RasterCache* disk, Options options)
    : _work(std::make_unique<Work>(std::move(jobs), disk, options)) {
    Work& work = *_work;
    std::vector<double> cost(work.jobs.size());
    std::vector<std::size_t> banded, whole;
    for (std::size_t i = 0; i < work.jobs.size(); ++i) {
        const Job& job = work.jobs[i];
        Work::Plan& plan = work.plans[i];
        auto root = SvgRoot::Read(job.svg);
        const int height = root ? root->HeightAt(job.width) : job.width;
        cost[i] = static_cast<double>(job.width) * height;
        // A kept raster is read whole: only a missing one is worth its bands (a header tells which).
        plan.bands = BandsOf(root, job.width, options.bandPixels);
        if (plan.bands > 1 && disk && disk->Has(job.svg, job.width, height, kFormat)) plan.bands = 1;
        if (plan.bands > 1) {
            plan.root = std::move(root);
            plan.height = height;
            plan.bandsLeft = plan.bands;
            banded.push_back(i);
        } else {
            whole.push_back(i);
        }
    }
    // Biggest first, so that no long picture starts last; the bands of the biggest before all.
    const auto bigger = [&](std::size_t a, std::size_t b) { return cost[a] > cost[b]; };
    std::stable_sort(banded.begin(), banded.end(), bigger);
    std::stable_sort(whole.begin(), whole.end(), bigger);
    for (const std::size_t i : banded)
        for (int band = 0; band < work.plans[i].bands; ++band) work.queue.push_back({i, band});
    for (const std::size_t i : whole) work.queue.push_back({i, -1});
    const auto threads = std::min<std::size_t>(options.threads, work.queue.size());
    try {
        for (std::size_t i = 0; i < threads; ++i) _threads.emplace_back([&work] { work.Run(); });
    } catch (const std::system_error&) {
        // Fewer threads than asked: Finish does what they do not.
    }
}

RasterBatch::~RasterBatch() {
    {
        const std::lock_guard lock(_work->mutex);
        _work->stopping = true;
        _work->queue.clear();
    }
    _work->changed.notify_all();
    for (auto& thread : _threads) thread.join();
    if (_work->collected) return;
    for (Job& job : _work->jobs)
        if (job.surface) SDL_FreeSurface(job.surface);
    for (Work::Plan& plan : _work->plans)  // bands dropped half way
        if (plan.joined) SDL_FreeSurface(plan.joined);
}

std::vector<RasterBatch::Job> RasterBatch::Finish() {
    if (_work->collected) return {};
    _work->Run();
    for (auto& thread : _threads) thread.join();
    _threads.clear();
    _work->collected = true;
    return std::move(_work->jobs);
}

}  // namespace engine::sdl
