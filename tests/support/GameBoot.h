#pragma once
// GameBoot: the game's own scene booted headless in process on a fake device, recorded audio and the
// local advert network; shared by the tests' TestGame and the benchmarks.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/services/FakeDevice.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/LocalTime.h"
#include "engine/services/RecordingAudio.h"
#include "engine/services/Services.h"

class GameBoot {
public:
    struct Options {
        std::filesystem::path dataDir;  // made if missing; left in place afterwards
        std::uint64_t seed = 1;
        bool online = true;
        engine::LocalTime now{};  // the device clock
    };

    // Clears what an earlier game of this process left, then builds the scene; no frame has run yet.
    explicit GameBoot(const Options& options);
    // Stops the advert network's worker, frees the scene, and clears the static game state.
    ~GameBoot();
    GameBoot(const GameBoot&) = delete;
    GameBoot& operator=(const GameBoot&) = delete;

    engine::Engine& Engine() { return *_engine; }
    engine::FakeDevice& Device() { return *_device; }
    engine::RecordingAudio& Audio() { return *_audio; }
    engine::LocalAdNetwork& Ads() { return *_ads; }
    engine::Services& Services() { return *_services; }

private:
    std::unique_ptr<engine::FakeDevice> _device;
    std::unique_ptr<engine::RecordingAudio> _audio;
    std::unique_ptr<engine::LocalAdNetwork> _ads;
    std::unique_ptr<engine::Services> _services;
    std::unique_ptr<engine::Engine> _engine;
};
