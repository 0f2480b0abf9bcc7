// Building the game scene as the start does (catalogue, save, every area), for a new player and for a
// save of 10,000 skins; and the catalogue's JSON parsed by the game's reader beside the general-purpose
// library it replaced.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "data/SaveFile.h"
#include "data/SkinInstances.h"
#include "engine/Assets.h"
#include "engine/FileRead.h"
#include "engine/JsonReader.h"
#include "engine/Random.h"
#include "progression/CatalogueKinds.h"
#include "scene/GameScene.h"
#include "support/GameBoot.h"

namespace fs = std::filesystem;

namespace {

fs::path BenchFolder(const char* name) {
    return fs::temp_directory_path() / (std::string(name) + "_" + std::to_string(::getpid()));
}

// A data folder holding a save of `skins` skins (none: no save at all, a new player).
void MakeDataFolder(const fs::path& folder, int skins) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    if (skins == 0) return;
    ResetGameForTests();
    Data::Initialize(CatalogueKinds());
    engine::Random::Shared().Seed(7);
    for (int i = 0; i < skins; ++i) {
        const auto& skin = Data::AllWeapons[static_cast<std::size_t>(i) % Data::AllWeapons.size()];
        PlayerData::WeaponsList.push_back(SkinInstances::InitWeaponSave(skin, false, true));
        PlayerData::Save.CollectorWeapons.push_back(skin->Id);
    }
    std::string error;
    SaveFile file(folder / "save.json");
    if (!file.Write(error)) throw std::runtime_error(error);
    ResetGameForTests();
}

// The scene build (with the boot's fake device and services around it), torn down untimed.
void BM_SceneBuild(benchmark::State& state) {
    engine::Assets::SetRoot(LOOTLINE_ASSET_DIR);
    const int skins = static_cast<int>(state.range(0));
    const fs::path folder = BenchFolder("lootline_scene_build_bench");
    for (auto _ : state) {
        state.PauseTiming();
        MakeDataFolder(folder, skins);
        state.ResumeTiming();
        auto boot = std::make_unique<GameBoot>(GameBoot::Options{.dataDir = folder, .seed = 7});
        state.PauseTiming();
        benchmark::DoNotOptimize(boot.get());
        boot.reset();
        state.ResumeTiming();
    }
    state.counters["skins"] = skins;
    fs::remove_all(folder);
}
BENCHMARK(BM_SceneBuild)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(40);

// Every JSON text of the catalogue, read once.
std::vector<std::string> CatalogueTexts() {
    std::vector<std::string> texts;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(LOOTLINE_ASSET_DIR) / "data")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string text, reason;
        engine::ReadFile(entry.path(), engine::FileLimit::kCatalogue, text, reason);
        texts.push_back(std::move(text));
    }
    return texts;
}

// 0: the general-purpose library's tree; 1: the game's own reader, parsed in place.
void BM_CatalogueParse(benchmark::State& state) {
    const auto texts = CatalogueTexts();
    std::size_t bytes = 0;
    for (const auto& text : texts) bytes += text.size();
    for (auto _ : state) {
        for (const auto& text : texts) {
            if (state.range(0) == 0) {
                auto tree = nlohmann::json::parse(text);
                benchmark::DoNotOptimize(tree);
            } else {
                auto document = engine::JsonDocument::Parse(text, "catalogue");
                benchmark::DoNotOptimize(document);
            }
        }
    }
    state.counters["files"] = static_cast<double>(texts.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_CatalogueParse)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
