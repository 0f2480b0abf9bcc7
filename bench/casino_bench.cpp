// Frame logic during roulette spins and crash climbs in the real game scene, headless: update, routines,
// fixed steps and the draw-list build of every frame while a game runs (no rasterising).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/FrameProfile.h"
#include "casino/Crash.h"
#include "casino/Roulette.h"
#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "engine/InputField.h"
#include "engine/Random.h"
#include "engine/services/FakeDevice.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/RecordingAudio.h"
#include "engine/services/Services.h"
#include "scene/GameScene.h"
#include "ui/UIManager.h"
#include "ui/windows/CasinoWindow.h"
#include "ui/windows/CrashWindow.h"
#include "ui/windows/RouletteWindow.h"

namespace fs = std::filesystem;

namespace {

// The tap goes to the middle of the object's world rectangle: x 100 and width 200 give 200. It is
// only queued here, so a frame has to run after this call.
void TapCentreOf(engine::Engine& engine, const engine::GameObject* obj) {
    const auto rect = obj->WorldRect();
    engine.QueueTap(rect.x + rect.w / 2, rect.y + rect.h / 2);
}

// The whole game, headless, standing on one casino screen.
class CasinoBench {
public:
    // The tag argument lets the compiler deduce Screen, since a constructor's template arguments
    // can't be written out at the call.
    template <typename Screen>
    CasinoBench(std::in_place_type_t<Screen>, const char* folder)
        : _data(fs::temp_directory_path() / folder) {
        ResetGameForTests();
        engine::Random::Shared().Seed(7);
        fs::create_directories(_data);
        _device = std::make_unique<engine::FakeDevice>(_data);
        _services = std::make_unique<engine::Services>(
            engine::Services{_audio, *_device, _ads, &_ads, engine::DeploymentSettings::Load()});
        game = std::make_unique<engine::Engine>();
        BuildGameScene(*game, *_services);
        game->RunFrames(1);
        UIManager* windows = UIManager::Instance;
        // The casino window is opened before its subwindow, and each change gets half a second of
        // game time, so none of this falls into the measured frames.
        windows->ChangeWindow(windows->GetWindow<CasinoWindow>());
        game->Advance(0.5);
        windows->ChangeSubwindow(windows->GetWindow<Screen>());
        game->Advance(0.5);
    }
    // The engine goes before the services and devices it was built with. Left to member order it
    // would go last, because `game` is declared ahead of them. The folder is removed once the game
    // is gone.
    ~CasinoBench() {
        _ads.Shutdown();
        game.reset();
        ResetGameForTests();
        fs::remove_all(_data);
    }
    // One measured frame.
    void Frame() {
        // The profile covers the logic and the draw-list build only. Frames run through Advance
        // bypass it and stay out of the percentiles.
        profile.Begin();
        game->Frame(engine::Engine::kHeadlessFrame);
        game->BuildDrawList(_list);
        profile.End();
        profile.EndFrame();
        benchmark::DoNotOptimize(_list.commands.data());
    }
    void Report(benchmark::State& state, const char* games, int count) const {
        state.counters[games] = count;
        state.counters["p50_ms"] = profile.Percentile(50);
        state.counters["p99_ms"] = profile.Percentile(99);
        state.counters["max_ms"] = profile.Max();
    }

    std::unique_ptr<engine::Engine> game;
    FrameProfile profile;

private:
    fs::path _data;
    engine::RecordingAudio _audio;
    engine::LocalAdNetwork _ads{nullptr};
    std::unique_ptr<engine::FakeDevice> _device;
    std::unique_ptr<engine::Services> _services;
    engine::DrawList _list;
};

void BM_RouletteSpinFrameLogic(benchmark::State& state) {
    CasinoBench bench(std::in_place_type<RouletteWindow>, "lootline_roulette_bench");
    Roulette* roulette = Roulette::Instance;
    if (!roulette) {
        state.SkipWithError("the game scene has no roulette");
        return;
    }
    roulette->InitGame();
    engine::GameObject* red = bench.game->Find("Game/Windows/CasinoWindow/RouletteWindow/RedButton");
    bool spinning = false;
    int spins = 0;
    for (auto _ : state) {
        if (!spinning) {
            // Refilled before each spin, so lost bets of 20 can't use up the balance during a long
            // run.
            PlayerData::SetMoney(1000);
            roulette->_bet->SetText("20");
            TapCentreOf(*bench.game, red);
            spinning = true;
        }
        bench.Frame();
        // Checked after the frame, because the queued tap needs a frame to start the spin; checked
        // before it, the spin would count as over at once. A spin still turning when the
        // iterations end is not counted: 5000 frames at 342 each report 14.
        if (spinning && !Roulette::IsScrolling) {
            // The count-up or the lost label, and the unlock, outside the measure.
            state.PauseTiming();
            ++spins;
            bench.game->Advance(2.5);
            spinning = false;
            state.ResumeTiming();
        }
    }
    bench.Report(state, "spins", spins);
}
// About fourteen spins of 342 frames.
BENCHMARK(BM_RouletteSpinFrameLogic)->Iterations(5000)->Unit(benchmark::kMicrosecond);

void BM_CrashClimbFrameLogic(benchmark::State& state) {
    CasinoBench bench(std::in_place_type<CrashWindow>, "lootline_crash_bench");
    Crash* crash = Crash::Instance;
    if (!crash) {
        state.SkipWithError("the game scene has no crash");
        return;
    }
    crash->InitGame();
    // A crash point of 22.21: a climb of about a minute, through every speed-up up to 22x.
    crash->seedText = [] { return std::string("638400000000000039"); };
    engine::GameObject* start = bench.game->Find("Game/Windows/CasinoWindow/CrashWindow/StartButton");
    int climbs = 0;
    bool started = false;
    for (auto _ : state) {
        if (!crash->IsRunning()) {
            state.PauseTiming();
            // The first pass finds no climb running and must not count one, hence `started`. A
            // climb is counted on the pass after it ends: with about 3600 frames each, 6000
            // iterations report 1 and leave the second unfinished.
            if (started) ++climbs;
            started = true;
            bench.game->Advance(2.5);
            PlayerData::SetMoney(1000);
            crash->_bet->SetText("20");
            // The measured frame below takes this tap. The climb must be running by the next pass,
            // or that pass counts another one.
            TapCentreOf(*bench.game, start);
            state.ResumeTiming();
        }
        bench.Frame();
    }
    bench.Report(state, "climbs", climbs);
}
// A climb and a half at 60 frames a second.
BENCHMARK(BM_CrashClimbFrameLogic)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
