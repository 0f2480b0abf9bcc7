// Frame logic of the openings with several strips, in the real game scene, headless: five strips of a
// multi-open, and a battle's four players' strips, from the start to the stop of every strip.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/FrameProfile.h"
#include "cases/CaseBattle.h"
#include "cases/CasesPanel.h"
#include "cases/DropList.h"
#include "cases/MultiOpen.h"
#include "data/Data.h"
#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "support/GameBoot.h"

namespace fs = std::filesystem;

namespace {

Case* CaseNamed(const std::string& name) {
    for (const auto& listed : Data::CasesIn("Cases"))
        if (listed->CaseName == name) return listed.get();
    return nullptr;
}

// Runs `start` whenever nothing moves, and measures every frame while the strips run; between runs the
// drops are sold, outside the measure.
template <typename Start, typename Moving>
void MeasureStrips(benchmark::State& state, engine::Engine& game, Start start, Moving moving) {
    FrameProfile profile;
    engine::DrawList list;
    int runs = 0;
    bool running = false;
    for (auto _ : state) {
        if (!running) {
            state.PauseTiming();
            PlayerData::SetMoney(1000);
            running = start();
            state.ResumeTiming();
        }
        profile.Begin();
        game.Frame(engine::Engine::kHeadlessFrame);
        game.BuildDrawList(list);
        profile.End();
        profile.EndFrame();
        benchmark::DoNotOptimize(list.commands.data());
        if (running && !moving()) {
            state.PauseTiming();
            ++runs;
            game.Advance(2.0);
            if (DropList::Instance) DropList::Instance->SellAll();
            if (CaseBattle::Instance && CaseBattle::Instance->backButton)
                CaseBattle::Instance->backButton->onClick.Invoke();
            game.Advance(0.5);
            PlayerData::WeaponsList.clear();
            running = false;
            state.ResumeTiming();
        }
    }
    state.counters["runs"] = runs;
    state.counters["p50_ms"] = profile.Percentile(50);
    state.counters["p99_ms"] = profile.Percentile(99);
    state.counters["max_ms"] = profile.Max();
}

void BM_MultiOpenFrameLogic(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / "lootline_multi_bench";
    GameBoot boot({.dataDir = data, .seed = 7});
    engine::Engine& game = boot.Engine();
    game.RunFrames(1);
    Case* opened = CaseNamed("Prisma");
    if (!opened || !MultiOpen::Instance) return state.SkipWithError("the game scene has no multi-open");
    CasesPanel::Instance->ShowInfoAboutCase(opened);
    game.Advance(0.5);
    MeasureStrips(
        state, game, [opened] { return MultiOpen::Instance->Open(opened, MultiOpen::MAX_COUNT); },
        [] { return MultiOpen::Instance->Running(); });
    fs::remove_all(data);
}
// About ten openings of five strips, 3 to 5.4 s each, at 60 frames a second.
BENCHMARK(BM_MultiOpenFrameLogic)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_BattleFrameLogic(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / "lootline_battle_bench";
    GameBoot boot({.dataDir = data, .seed = 7});
    engine::Engine& game = boot.Engine();
    game.RunFrames(1);
    Case* opened = CaseNamed("Prisma");
    if (!opened || !CaseBattle::Instance) return state.SkipWithError("the game scene has no battle");
    CaseBattle& battle = *CaseBattle::Instance;
    for (int i = 0; i < 3; ++i) battle.AddRound(opened);
    battle.SetOpponents(CaseBattle::MAX_OPPONENTS);
    MeasureStrips(
        state, game, [&battle] { return battle.Begin(); }, [&battle] { return battle.Running(); });
    fs::remove_all(data);
}
// Battles of three rounds against three players.
BENCHMARK(BM_BattleFrameLogic)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
