// Frame logic during case openings in the real game scene, headless: update, routines, tweens and the
// draw-list build of every frame from the tap on the open button to the drop view (no rasterising).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/FrameProfile.h"
#include "cases/CaseOpen.h"
#include "cases/CasesPanel.h"
#include "cases/WeaponManager.h"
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

void TapCentreOf(engine::Engine& engine, const engine::GameObject* obj) {
    const auto rect = obj->WorldRect();
    engine.QueueTap(rect.x + rect.w / 2, rect.y + rect.h / 2);
}

void BM_CaseOpeningFrameLogic(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / "lootline_cases_bench";
    GameBoot boot({.dataDir = data, .seed = 7});
    engine::Engine* game = &boot.Engine();
    game->RunFrames(1);

    Case* opened = CaseNamed("Prisma");  // six rarities: the widest spread of draws
    if (!opened || !CaseOpen::Instance) {
        state.SkipWithError("the game scene has no case opening");
        return;
    }
    CasesPanel::Instance->ShowInfoAboutCase(opened);
    game->Advance(0.5);
    engine::GameObject* openButton = CasesPanel::Instance->openButton->gameObject();
    engine::GameObject* sellButton = WeaponManager::Instance->_sellButton->gameObject();

    FrameProfile profile;
    engine::DrawList list;
    bool opening = false;
    int openings = 0;
    for (auto _ : state) {
        if (!opening) {
            PlayerData::SetMoney(1000);
            TapCentreOf(*game, openButton);
            opening = true;
        }
        profile.Begin();
        game->Frame(engine::Engine::kHeadlessFrame);
        game->BuildDrawList(list);
        profile.End();
        profile.EndFrame();
        benchmark::DoNotOptimize(list.commands.data());
        if (opening && !CaseOpen::Instance->IsScrolling) {
            // The drop view is up: the player looks at it, sells and is back at the case, outside the
            // measure.
            state.PauseTiming();
            ++openings;
            game->Advance(0.5);
            TapCentreOf(*game, sellButton);
            game->Advance(0.5);
            opening = false;
            state.ResumeTiming();
        }
    }
    state.counters["openings"] = openings;
    state.counters["p50_ms"] = profile.Percentile(50);
    state.counters["p99_ms"] = profile.Percentile(99);
    state.counters["max_ms"] = profile.Max();
    fs::remove_all(data);
}
// About twenty openings of 3 to 5 s at 60 frames a second.
BENCHMARK(BM_CaseOpeningFrameLogic)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
