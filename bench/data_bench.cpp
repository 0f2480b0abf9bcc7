// The save file with 10,000 owned skins written (flushed and renamed) and read, and the catalogue build.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "data/SaveCodec.h"
#include "data/SaveFile.h"
#include "data/SkinInstances.h"
#include "engine/Assets.h"
#include "engine/Random.h"
#include "progression/CatalogueKinds.h"

namespace fs = std::filesystem;

namespace {

// Times saving, loading and catalogue building, first as whole operations and then as separate
// stages, so that a slow total can be traced to encoding, disk or parsing. The save benchmarks
// work on the static state of Data and PlayerData, which MakeRichPlayer fills again at the start
// of each, outside the timed loop. The disk benchmarks also share one scratch folder per process,
// removed at the end of each run.
constexpr int kOwnedSkins = 10000;

fs::path BenchFolder() {
    // The process id keeps two runs at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("lootline_data_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
}

// The whole catalogue and a player owning 10,000 skins, the best drop one of them.
void MakeRichPlayer() {
    engine::Assets::SetRoot(LOOTLINE_ASSET_DIR);
    Data::Initialize(CatalogueKinds());
    PlayerData::Reset();
    // A fixed seed makes draws from the shared generator repeat from run to run.
    engine::Random::Shared().Seed(7);
    for (int i = 0; i < kOwnedSkins; ++i) {
        // The index wraps round the catalogue, which must not be empty: with 300 skins, i = 300
        // takes skin 0 again, so ids repeat in both lists.
        const auto& skin = Data::AllWeapons[static_cast<std::size_t>(i) % Data::AllWeapons.size()];
        PlayerData::WeaponsList.push_back(SkinInstances::InitWeaponSave(skin, false, true));
        PlayerData::Save.CollectorWeapons.push_back(skin->Id);
    }
    PlayerData::UpgraderGamesHistory.assign(10, GameStatus::Win);
}

void BM_SaveWrite10kSkins(benchmark::State& state) {
    MakeRichPlayer();
    const fs::path folder = BenchFolder();
    SaveFile file(folder / "save.json");
    std::string error;
    for (auto _ : state)
        if (!file.Write(error)) state.SkipWithError(error.c_str());
    state.counters["bytes"] = static_cast<double>(fs::file_size(folder / "save.json"));
    fs::remove_all(folder);
}
BENCHMARK(BM_SaveWrite10kSkins)->Unit(benchmark::kMillisecond);

void BM_SaveRead10kSkins(benchmark::State& state) {
    MakeRichPlayer();
    const fs::path folder = BenchFolder();
    SaveFile file(folder / "save.json");
    std::string message;
    if (!file.Write(message)) state.SkipWithError(message.c_str());
    const auto now = DateText::MinDate();
    for (auto _ : state) {
        // Emptying the list is timed too; it also means the count after the loop covers only skins
        // added since the last clear.
        PlayerData::WeaponsList.clear();
        Save loaded = file.Load(message, now);
        if (!message.empty()) state.SkipWithError(message.c_str());
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["skins"] = static_cast<double>(PlayerData::WeaponsList.size());
    fs::remove_all(folder);
}
BENCHMARK(BM_SaveRead10kSkins)->Unit(benchmark::kMillisecond);

void BM_DataInitialize(benchmark::State& state) {
    engine::Assets::SetRoot(LOOTLINE_ASSET_DIR);
    // CatalogueKinds() is called inside the loop, so making the argument is part of the measured
    // time.
    for (auto _ : state) Data::Initialize(CatalogueKinds());
    state.counters["skins"] = static_cast<double>(Data::AllWeapons.size());
}
BENCHMARK(BM_DataInitialize)->Unit(benchmark::kMillisecond);

}  // namespace

// The parts of the two above: text only, disk only (flush and rename), parse only.
namespace {
void BM_SaveTextOnly(benchmark::State& state) {
    MakeRichPlayer();
    // ToText sees only the Save passed to it, so the skins built in WeaponsList have to be copied
    // in first.
    PlayerData::Save.Weapons = PlayerData::WeaponsList;
    for (auto _ : state) benchmark::DoNotOptimize(SaveCodec::ToText(PlayerData::Save));
}
BENCHMARK(BM_SaveTextOnly)->Unit(benchmark::kMillisecond);
void BM_SaveDiskOnly(benchmark::State& state) {
    MakeRichPlayer();
    PlayerData::Save.Weapons = PlayerData::WeaponsList;
    // Encoded once before the loop, so the timing covers WriteText alone; later iterations write
    // over the same path.
    const std::string text = SaveCodec::ToText(PlayerData::Save);
    const fs::path folder = BenchFolder();
    std::string error;
    for (auto _ : state)
        if (!SaveFile::WriteText(folder / "save.json", text, error)) state.SkipWithError(error.c_str());
    fs::remove_all(folder);
}
BENCHMARK(BM_SaveDiskOnly)->Unit(benchmark::kMillisecond);
void BM_SaveParseOnly(benchmark::State& state) {
    MakeRichPlayer();
    PlayerData::Save.Weapons = PlayerData::WeaponsList;
    // Each iteration parses this same text, and encoding it stays outside the timing.
    const std::string text = SaveCodec::ToText(PlayerData::Save);
    for (auto _ : state) benchmark::DoNotOptimize(SaveCodec::FromText(text, "x"));
}
BENCHMARK(BM_SaveParseOnly)->Unit(benchmark::kMillisecond);
}  // namespace
