// The collection book with the whole catalogue (333 skins) and 10,000 owned: reading the figures alone, and
// opening the book on its list of cases or on the largest case's page, each with the frame that first shows
// it. The player should see the book within 20 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cases/CollectionBook.h"
#include "cases/CollectionIndex.h"
#include "data/Data.h"
#include "data/PlayerData.h"
#include "data/SkinInstances.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "support/GameBoot.h"
#include "ui/UIManager.h"

namespace {

using Clock = std::chrono::steady_clock;

class Times {
public:
    void Add(Clock::duration d) { _ms.push_back(std::chrono::duration<double, std::milli>(d).count()); }
    void Report(benchmark::State& state) {
        if (_ms.empty()) return;
        std::sort(_ms.begin(), _ms.end());
        auto at = [&](double q) {
            return _ms[std::min(_ms.size() - 1, static_cast<std::size_t>(q * _ms.size()))];
        };
        state.counters["p50_ms"] = at(0.50);
        state.counters["p99_ms"] = at(0.99);
        state.counters["max_ms"] = _ms.back();
    }

private:
    std::vector<double> _ms;
};

// The whole game headless with the real catalogue and a player who owns `skins` skins and has received
// two of every three catalogue skins.
class CollectorPlayer {
public:
    explicit CollectorPlayer(int skins)
        : _folder(std::filesystem::temp_directory_path() /
                  ("lootline_collection_bench_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_folder);
        engine::Assets::SetRoot(LOOTLINE_ASSET_DIR);
        _boot = std::make_unique<GameBoot>(GameBoot::Options{.dataDir = _folder, .seed = 11});
        _engine = &_boot->Engine();
        for (int i = 0; i < skins; ++i) {
            const int pick = engine::Random::Shared().Range(0, static_cast<int>(Data::AllWeapons.size()));
            PlayerData::WeaponsList.push_back(SkinInstances::InitWeaponSave(
                Data::AllWeapons[static_cast<std::size_t>(pick)], false, false));
        }
        for (std::size_t i = 0; i < Data::AllWeapons.size(); ++i)
            if (i % 3 != 2) PlayerData::Save.CollectorWeapons.push_back(Data::AllWeapons[i]->Id);
        _engine->RunFrames(2);
        book = CollectionBook::Instance;
    }
    ~CollectorPlayer() {
        _boot.reset();
        std::filesystem::remove_all(_folder);
    }
    engine::Engine& Engine() { return *_engine; }
    // Back home with the book's closing played out, untimed.
    void GoHome() {
        UIManager::Instance->ChangeWindow(UIManager::Instance->_homeWindow);
        _engine->RunFrames(30);
    }
    static const Case* LargestCase() {
        const Case* largest = nullptr;
        for (const Case* c : CollectionIndex::BookCases())
            if (!largest || c->Weapons.size() > largest->Weapons.size()) largest = c;
        return largest;
    }

    CollectionBook* book = nullptr;

private:
    std::filesystem::path _folder;
    std::unique_ptr<GameBoot> _boot;
    engine::Engine* _engine = nullptr;
};

void BM_CollectionFigures(benchmark::State& state) {
    CollectorPlayer player(static_cast<int>(state.range(0)));
    Times times;
    int received = 0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        const CollectionIndex index = CollectionIndex::Build();
        const auto spent = Clock::now() - begin;
        received = index.received;
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
        times.Add(spent);
    }
    state.counters["received"] = received;
    state.counters["skins"] = static_cast<double>(Data::AllWeapons.size());
    times.Report(state);
}
BENCHMARK(BM_CollectionFigures)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

// range(1): 0 opens on the list of cases (from the profile), 1 on the largest case's page (from its screen).
void BM_OpenCollectionBook(benchmark::State& state) {
    CollectorPlayer player(static_cast<int>(state.range(0)));
    if (!player.book) return state.SkipWithError("no collection book in the scene");
    const Case* largest = CollectorPlayer::LargestCase();
    const bool onCase = state.range(1) == 1;
    Times times;
    for (auto _ : state) {
        player.GoHome();
        const auto begin = Clock::now();
        if (onCase)
            player.book->OpenCase(largest, nullptr);
        else
            player.book->OpenBook(nullptr);
        player.Engine().Frame(engine::Engine::kHeadlessFrame);
        const auto spent = Clock::now() - begin;
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
        times.Add(spent);
    }
    state.counters["pages"] = static_cast<double>(player.book->Index().pages.size());
    times.Report(state);
}
BENCHMARK(BM_OpenCollectionBook)
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

}  // namespace
