// Statistics after a year of play: a seeded random player of 100,000 actions told to the recorder the way
// the play areas tell it; the size of stats.json and the time the statistics tab takes to open.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "cases/CaseOpen.h"
#include "cases/DropOdds.h"
#include "data/Data.h"
#include "data/PlayerData.h"
#include "data/SkinInstances.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "stats/Statistics.h"
#include "stats/StatisticsView.h"
#include "support/GameBoot.h"
#include "ui/UIManager.h"
#include "ui/WindowBase.h"

namespace fs = std::filesystem;

namespace {

constexpr int kActions = 100'000;

void Move(StatSource source, float amount) { PlayerData::Pay(source, amount); }

// A year of play: openings of every listed case (drops made as an opening makes them, half sold), bets,
// trade-ups, market offers and sponsor visits, each with the money it moves.
void PlayAYear() {
    std::vector<Case*> cases;
    for (const char* folder : {"NewCases", "Cases", "SpecialCases"})
        for (const auto& c : Data::CasesIn(folder)) cases.push_back(c.get());
    auto& random = engine::Random::Shared();
    PlayerData::SetMoney(1000);
    for (int i = 0; i < kActions; ++i) {
        const int kind = random.Range(0, 10);
        if (kind < 5) {
            Case& opened = *cases[static_cast<std::size_t>(random.Range(0, static_cast<int>(cases.size())))];
            Statistics::Instance->Opened(opened);
            PlayerData::Charge(StatSource::CaseOpenings, opened.CasePrice);
            const WeaponPtr skin = CaseOpen::GetWeaponByRarity(DropOdds::GetRarity(opened, false), opened);
            const WeaponSavePtr drop = SkinInstances::InitWeaponSave(skin, false, true);
            Statistics::Instance->Dropped(*drop);
            if (random.Range(0, 2) == 0) Move(StatSource::CaseSales, drop->Price);
        } else if (kind == 5) {
            const float stake = random.Range(1.0f, 50.0f);
            Move(StatSource::Roulette, -stake);
            if (random.Range(0, 2) == 0) Move(StatSource::Roulette, stake * 2);
        } else if (kind == 6) {
            const float stake = random.Range(1.0f, 50.0f);
            Move(StatSource::Crash, -stake);
            if (random.Range(0, 2) == 0) Move(StatSource::Crash, stake * random.Range(1.0f, 3.0f));
        } else if (kind == 7) {
            PlayerData::BookValue(random.Range(0, 2) ? StatSource::Contract : StatSource::Upgrader,
                                  random.Range(-30.0f, 30.0f));
        } else if (kind == 8) {
            Move(StatSource::Market, random.Range(-20.0f, 20.0f));
        } else {
            Move(StatSource::Sponsor, 200);
        }
    }
}

void BM_StatisticsYearOfPlayFile(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / "lootline_stats_bench_file";
    fs::remove_all(data);
    GameBoot boot({.dataDir = data, .seed = 16});
    boot.Engine().RunFrames(1);
    PlayAYear();
    for (auto _ : state) benchmark::DoNotOptimize(Statistics::Instance->Write());
    state.counters["stats_json_bytes"] = static_cast<double>(fs::file_size(data / "stats.json"));
    state.counters["balance_points"] = static_cast<double>(Statistics::Instance->Record().balance.size());
    fs::remove_all(data);
}
BENCHMARK(BM_StatisticsYearOfPlayFile)->Unit(benchmark::kMillisecond)->Iterations(5);

// The tab over a year of history: the refresh of every chart, then the frame's update and the draw-list
// build of the tab fully shown. The first iteration opens the tab by its button, the way a player does.
void BM_StatisticsTabOpen(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / "lootline_stats_bench_tab";
    fs::remove_all(data);
    GameBoot boot({.dataDir = data, .seed = 16});
    engine::Engine& game = boot.Engine();
    game.RunFrames(1);
    PlayAYear();
    engine::GameObject* profile = game.Root()->Find("Game/Windows/ProfileWindow");
    engine::GameObject* page = game.Root()->Find("Game/Windows/ProfileWindow/ProfileStatsWindow");
    if (!profile || !page || !UIManager::Instance || !page->GetComponent<StatisticsView>()) {
        state.SkipWithError("the game scene has no statistics tab");
        return;
    }
    UIManager::Instance->ChangeWindow(profile->GetComponent<WindowBase>());
    game.Advance(0.5);
    UIManager::Instance->ChangeSubwindow(page->GetComponent<WindowBase>());
    game.Advance(0.5);
    auto* view = page->GetComponent<StatisticsView>();
    if (!page->ActiveInHierarchy()) {
        state.SkipWithError("the statistics tab did not open");
        return;
    }
    engine::DrawList list;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        view->Refresh();
        game.Frame(engine::Engine::kHeadlessFrame);
        game.BuildDrawList(list);
        benchmark::DoNotOptimize(list.commands.data());
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["draw_commands"] = static_cast<double>(list.commands.size());
    fs::remove_all(data);
}
BENCHMARK(BM_StatisticsTabOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
