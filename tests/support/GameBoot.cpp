/*
 * Boots and tears down one headless game: the fakes are made before the engine and scene that use
 * them, and the destructor frees the engine before the services and fakes it was built on.
 */
#include "support/GameBoot.h"

#include "engine/Random.h"
#include "engine/services/DeploymentSettings.h"
#include "scene/GameScene.h"

GameBoot::GameBoot(const Options& options) {
    ResetGameForTests();
    std::filesystem::create_directories(options.dataDir);
    // Seeded before the scene is built, so draws made during building repeat as well.
    engine::Random::Shared().Seed(options.seed);
    _device = std::make_unique<engine::FakeDevice>(options.dataDir, options.now);
    _device->SetReachable(options.online);
    _audio = std::make_unique<engine::RecordingAudio>();
    _ads = std::make_unique<engine::LocalAdNetwork>(nullptr);
    _ads->SetOffline(!options.online);
    _engine = std::make_unique<engine::Engine>();
    _services = std::make_unique<engine::Services>(
        engine::Services{*_audio, *_device, *_ads, _ads.get(), engine::DeploymentSettings::Load()});
    BuildGameScene(*_engine, *_services);
}

GameBoot::~GameBoot() {
    _ads->Shutdown();
    _engine.reset();
    _services.reset();
    _ads.reset();
    _audio.reset();
    _device.reset();
    ResetGameForTests();
}
