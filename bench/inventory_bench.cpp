// The inventory screen with 1,000 and 10,000 owned skins: the whole rebuild of ShowInventory and of each
// sort, and the frame logic while the list scrolls, which should follow the rows in view, not the skins.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "data/SkinInstances.h"
#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "support/GameBoot.h"
#include "trade/Inventory.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Percentiles of per-call wall times, since Google Benchmark itself reports means.
class Times {
public:
    void Add(Clock::duration d) { _ms.push_back(Ms(d)); }
    void Report(benchmark::State& state, const char* prefix) {
        if (_ms.empty()) return;
        std::sort(_ms.begin(), _ms.end());
        auto at = [&](double q) {
            return _ms[std::min(_ms.size() - 1, static_cast<std::size_t>(q * _ms.size()))];
        };
        state.counters[std::string(prefix) + "p50_ms"] = at(0.50);
        state.counters[std::string(prefix) + "p99_ms"] = at(0.99);
        state.counters[std::string(prefix) + "max_ms"] = _ms.back();
    }

private:
    std::vector<double> _ms;
};

// The whole game headless with the real catalogue, a player owning `skins` skins, on the inventory screen.
class InventoryScreen {
public:
    explicit InventoryScreen(int skins)
        : _folder(std::filesystem::temp_directory_path() /
                  ("lootline_inventory_bench_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_folder);
        engine::Assets::SetRoot(LOOTLINE_ASSET_DIR);
        // Start-up loads the catalogue and makes a new player.
        _boot = std::make_unique<GameBoot>(GameBoot::Options{.dataDir = _folder, .seed = 7});
        _engine = &_boot->Engine();
        for (int i = 0; i < skins; ++i) {
            const int pick = engine::Random::Shared().Range(0, static_cast<int>(Data::AllWeapons.size()));
            PlayerData::WeaponsList.push_back(SkinInstances::InitWeaponSave(
                Data::AllWeapons[static_cast<std::size_t>(pick)], false, false));
        }
        _engine->RunFrames(2);
        // The navigation button: the window opens and its opening rebuilds the list.
        engine::GameObject* nav = _engine->Find("Game/Windows/HomeWindow/Navigation/InventoryNav");
        if (nav) nav->GetComponent<engine::Button>()->Click();
        _engine->RunFrames(30);
        inventory = Inventory::Instance;
    }
    ~InventoryScreen() {
        _boot.reset();
        std::filesystem::remove_all(_folder);
    }
    bool Ready() const {
        return inventory && inventory->ShownSkins().size() == PlayerData::WeaponsList.size();
    }

    engine::Engine& Engine() { return *_engine; }
    // Rows the last frame drew: those meeting the list's viewport.
    int RowsInView() const {
        engine::GameObject* rows = inventory->parent;
        const auto clip = rows->Parent()->WorldRect();
        int shown = 0;
        for (int i = 0; i < rows->ChildCount(); ++i) {
            const auto r = rows->GetChild(i)->WorldRect();
            shown += r.y < clip.y + clip.h && r.y + r.h > clip.y;
        }
        return shown;
    }

    Inventory* inventory = nullptr;

private:
    std::filesystem::path _folder;
    std::unique_ptr<GameBoot> _boot;
    engine::Engine* _engine = nullptr;
};

// One rebuild per iteration; the frame after it (freeing the old rows, starting the new) is not timed here.
void TimeRebuilds(benchmark::State& state, void (Inventory::*rebuild)()) {
    InventoryScreen screen(static_cast<int>(state.range(0)));
    if (!screen.Ready()) return state.SkipWithError("the inventory screen did not open");
    Times times;
    for (auto _ : state) {
        const auto begin = Clock::now();
        (screen.inventory->*rebuild)();
        const auto spent = Clock::now() - begin;
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
        times.Add(spent);
        screen.Engine().Frame(engine::Engine::kHeadlessFrame);
    }
    state.counters["rows"] = static_cast<double>(screen.inventory->ShownSkins().size());
    times.Report(state, "");
}

void BM_ShowInventory(benchmark::State& state) { TimeRebuilds(state, &Inventory::ShowInventory); }
void BM_SortByRarity(benchmark::State& state) { TimeRebuilds(state, &Inventory::SortByRarity); }
void BM_SortByQuality(benchmark::State& state) { TimeRebuilds(state, &Inventory::SortByQuality); }
void BM_SortByPrice(benchmark::State& state) { TimeRebuilds(state, &Inventory::SortByPrice); }
BENCHMARK(BM_ShowInventory)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);
BENCHMARK(BM_SortByRarity)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);
BENCHMARK(BM_SortByQuality)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);
BENCHMARK(BM_SortByPrice)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

// The frame right after a rebuild: the old rows are freed and the new ones get their first call.
void BM_FrameAfterRebuild(benchmark::State& state) {
    InventoryScreen screen(static_cast<int>(state.range(0)));
    if (!screen.Ready()) return state.SkipWithError("the inventory screen did not open");
    Times times;
    for (auto _ : state) {
        screen.inventory->SortByPrice();
        const auto begin = Clock::now();
        screen.Engine().Frame(engine::Engine::kHeadlessFrame);
        const auto spent = Clock::now() - begin;
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
        times.Add(spent);
    }
    times.Report(state, "");
}
BENCHMARK(BM_FrameAfterRebuild)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

// One keystroke in the search field: the refilter and rebuild of the list, then the frame that gives the rows
// in view their widgets. The keystrokes type "mag" and take it back, so both narrowing and widening (back to
// every skin) are timed.
void BM_SearchKeystroke(benchmark::State& state) {
    InventoryScreen screen(static_cast<int>(state.range(0)));
    if (!screen.Ready()) return state.SkipWithError("the inventory screen did not open");
    const char* const typed[] = {"m", "ma", "mag", "ma", "m", ""};
    Times times;
    std::size_t step = 0;
    for (auto _ : state) {
        const std::string text = typed[step++ % std::size(typed)];
        const auto begin = Clock::now();
        screen.inventory->Search(text);
        screen.Engine().Frame(engine::Engine::kHeadlessFrame);
        const auto spent = Clock::now() - begin;
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
        times.Add(spent);
    }
    times.Report(state, "");
}
BENCHMARK(BM_SearchKeystroke)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

// Frame logic (a frame plus the draw list, no rasterising) while the wheel scrolls down the list and back.
void BM_InventoryFrame(benchmark::State& state) {
    InventoryScreen screen(static_cast<int>(state.range(0)));
    if (!screen.Ready()) return state.SkipWithError("the inventory screen did not open");
    engine::DrawList list;
    Times times;
    int frame = 0;
    for (auto _ : state) {
        const float notch = (frame++ / 1500) % 2 ? 0.5f : -0.5f;
        const auto wheel = engine::InputEvent::WheelAt(540, 1000, notch);
        const auto begin = Clock::now();
        screen.Engine().Frame(engine::Engine::kHeadlessFrame, {wheel});
        screen.Engine().BuildDrawList(list);
        const auto spent = Clock::now() - begin;
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
        times.Add(spent);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["rows_in_view"] = screen.RowsInView();
    state.counters["draw_commands"] = static_cast<double>(list.commands.size());
    times.Report(state, "");
}
BENCHMARK(BM_InventoryFrame)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(6000);

}  // namespace
