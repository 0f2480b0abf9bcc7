// A player with 10,000 and 200,000 skins: opening the inventory, a search keystroke, opening the contract and
// the upgrader's picker, a focus change (pause and resume with their save writes), the bulk sale, and the
// memory the skins and those screens take per skin. Each step is timed with the frame after it, which gives
// the rows in view their widgets.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/Data.h"
#include "data/GameManager.h"
#include "data/PlayerData.h"
#include "data/SkinInstances.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "support/GameBoot.h"
#include "trade/Contract.h"
#include "trade/Inventory.h"
#include "trade/Upgrader.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The resident set in KiB, from /proc/self/status ("VmRSS:" or "VmHWM:").
long StatusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
    return 0;
}

class Times {
public:
    void Add(Clock::duration d) { _ms.push_back(Ms(d)); }
    void Report(benchmark::State& state) {
        if (_ms.empty()) return;
        std::sort(_ms.begin(), _ms.end());
        state.counters["p50_ms"] = _ms[_ms.size() / 2];
        state.counters["max_ms"] = _ms.back();
    }

private:
    std::vector<double> _ms;
};

// The whole game headless with the real catalogue and a player owning `skins` skins.
class BigGame {
public:
    explicit BigGame(int skins)
        : _folder(std::filesystem::temp_directory_path() /
                  ("lootline_big_inventory_bench_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_folder);
        engine::Assets::SetRoot(LOOTLINE_ASSET_DIR);
        _boot = std::make_unique<GameBoot>(GameBoot::Options{.dataDir = _folder, .seed = 7});
        _boot->Engine().RunFrames(2);
        rssEmptyKb = StatusKb("VmRSS:");
        AddSkins(skins);
        _boot->Engine().RunFrames(1);
    }
    ~BigGame() {
        _boot.reset();
        std::filesystem::remove_all(_folder);
    }
    static void AddSkins(int skins) {
        auto& random = engine::Random::Shared();
        for (int i = 0; i < skins; ++i) {
            const int pick = random.Range(0, static_cast<int>(Data::AllWeapons.size()));
            PlayerData::WeaponsList.push_back(SkinInstances::InitWeaponSave(
                Data::AllWeapons[static_cast<std::size_t>(pick)], false, false));
        }
    }
    engine::Engine& Engine() { return _boot->Engine(); }
    void Frame() { Engine().Frame(engine::Engine::kHeadlessFrame); }
    template <class T>
    T* Component(const std::string& path) {
        engine::GameObject* obj = Engine().Find(path);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    Inventory* inventory() { return Inventory::Instance; }
    Contract* contract() { return Component<Contract>("Game/Windows/ContractWindow"); }
    Upgrader* upgrader() { return Component<Upgrader>("Game/UpgraderController"); }
    GameManager* manager() { return Component<GameManager>("Game/Managers"); }

    long rssEmptyKb = 0;

private:
    std::filesystem::path _folder;
    std::unique_ptr<GameBoot> _boot;
};

// Times `step` and the frame after it, `state.iterations()` times.
template <class Step>
void TimeSteps(benchmark::State& state, BigGame& game, Step step) {
    Times times;
    for (auto _ : state) {
        const auto begin = Clock::now();
        step();
        game.Frame();
        const auto spent = Clock::now() - begin;
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
        times.Add(spent);
    }
    times.Report(state);
}

void BM_BigInventoryOpen(benchmark::State& state) {
    BigGame game(static_cast<int>(state.range(0)));
    if (!game.inventory()) return state.SkipWithError("no inventory");
    TimeSteps(state, game, [&] { game.inventory()->ShowInventory(); });
    // The skins with the inventory, the contract and the picker all filled, above an empty save.
    game.contract()->ShowContractItems();
    game.upgrader()->ShowAvailableForUpgrade();
    game.Frame();
    state.counters["rss_kb_per_skin"] =
        static_cast<double>(StatusKb("VmRSS:") - game.rssEmptyKb) / static_cast<double>(state.range(0));
}

void BM_BigSearchKeystroke(benchmark::State& state) {
    BigGame game(static_cast<int>(state.range(0)));
    if (!game.inventory()) return state.SkipWithError("no inventory");
    game.inventory()->ShowInventory();
    game.Frame();
    const char* const typed[] = {"m", "ma", "mag", "ma", "m", ""};
    std::size_t step = 0;
    TimeSteps(state, game, [&] { game.inventory()->Search(typed[step++ % std::size(typed)]); });
}

void BM_BigContractOpen(benchmark::State& state) {
    BigGame game(static_cast<int>(state.range(0)));
    if (!game.contract()) return state.SkipWithError("no contract");
    TimeSteps(state, game, [&] { game.contract()->ShowContractItems(); });
}

void BM_BigPickerOpen(benchmark::State& state) {
    BigGame game(static_cast<int>(state.range(0)));
    if (!game.upgrader()) return state.SkipWithError("no upgrader");
    TimeSteps(state, game, [&] { game.upgrader()->ShowAvailableForUpgrade(); });
}

// Losing and regaining focus: the frame of each notice on the main thread (the writes run beside them; the
// next pause waits for nothing). Every second pause follows a sale, so half the writes have a change.
void BM_BigFocusChange(benchmark::State& state) {
    BigGame game(static_cast<int>(state.range(0)));
    if (!game.manager()) return state.SkipWithError("no game manager");
    Times times;
    int round = 0;
    for (auto _ : state) {
        if (round++ % 2) PlayerData::SetMoney(PlayerData::Money() + 1);
        for (const auto notice : {engine::InputEvent::Type::Pause, engine::InputEvent::Type::Resume}) {
            const auto begin = Clock::now();
            game.Engine().Frame(engine::Engine::kHeadlessFrame, {engine::InputEvent::Key(notice)});
            times.Add(Clock::now() - begin);
        }
        game.manager()->WaitForWrites();  // the writer's thread, not a frame
        state.SetIterationTime(1e-6);
    }
    times.Report(state);
    state.counters["files_written"] = game.manager()->Writer().Written();
    state.counters["writes_left_out"] = game.manager()->Writer().Unchanged();
}

// "Sell all shown below 1 $" on a fresh 10,000 skins each time: the choice, the sale, its booking and the
// rebuild of the list; the save write it asks for runs on the writer's thread.
void BM_BulkSale(benchmark::State& state) {
    BigGame game(0);
    if (!game.inventory()) return state.SkipWithError("no inventory");
    Times times;
    double sold = 0;
    for (auto _ : state) {
        PlayerData::WeaponsList.clear();
        BigGame::AddSkins(static_cast<int>(state.range(0)));
        game.inventory()->ShowInventory();
        game.Frame();
        const auto begin = Clock::now();
        double paid = 0;
        sold += game.inventory()->SellAll(game.inventory()->BulkSaleSkins({.below = 1}), paid);
        game.Frame();
        const auto spent = Clock::now() - begin;
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
        times.Add(spent);
        game.manager()->WaitForWrites();
    }
    times.Report(state);
    state.counters["skins_sold"] = sold / static_cast<double>(state.iterations());
}

#define BIG(name, iterations)           \
    BENCHMARK(name)                     \
        ->Arg(10000)                    \
        ->Arg(200000)                   \
        ->UseManualTime()               \
        ->Unit(benchmark::kMillisecond) \
        ->Iterations(iterations)
BIG(BM_BigInventoryOpen, 12);
BIG(BM_BigSearchKeystroke, 12);
BIG(BM_BigContractOpen, 12);
BIG(BM_BigPickerOpen, 12);
BIG(BM_BigFocusChange, 6);
BENCHMARK(BM_BulkSale)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
