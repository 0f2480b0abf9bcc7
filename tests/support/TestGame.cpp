#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <atomic>
#include <unistd.h>

#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/ScriptDriver.h"
#include "engine/services/DeploymentSettings.h"
#include "engine/services/LocalTime.h"
#include "scene/GameScene.h"

namespace {
std::filesystem::path FreshFolder() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("lootline-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

TestGame::TestGame(Options options) : _options(std::move(options)) {
    if (_options.dataDir) {
        _dataDir = *_options.dataDir;
        std::filesystem::create_directories(_dataDir);
    } else {
        _dataDir = FreshFolder();
        _ownsDir = true;
    }
    Boot();
}

TestGame::~TestGame() {
    Shutdown();
    if (_ownsDir) {
        std::error_code ec;
        std::filesystem::remove_all(_dataDir, ec);
    }
}

void TestGame::Boot() {
    ResetGameForTests();
    engine::Random::Shared().Seed(_options.seed);
    auto now = engine::ParseLocalTime(_options.now);
    _device = std::make_unique<engine::FakeDevice>(_dataDir, now.value_or(engine::LocalTime{}));
    _device->SetReachable(_options.online);
    _audio = std::make_unique<engine::RecordingAudio>();
    _ads = std::make_unique<engine::LocalAdNetwork>(nullptr);
    _ads->SetOffline(!_options.online);
    _engine = std::make_unique<engine::Engine>();
    _services = std::make_unique<engine::Services>(
        engine::Services{*_audio, *_device, *_ads, _ads.get(), engine::DeploymentSettings::Load()});
    BuildGameScene(*_engine, *_services);
    Frames(1);  // every Start has run: the game stands on its home window
}

void TestGame::Shutdown() {
    if (_ads) _ads->Shutdown();
    _engine.reset();
    _services.reset();
    _ads.reset();
    _audio.reset();
    _device.reset();
    ResetGameForTests();
}

void TestGame::Frames(int count) { _engine->RunFrames(count); }

void TestGame::Advance(double seconds) { _engine->Advance(seconds); }

bool TestGame::Run(const std::string& script) {
    engine::ScriptDriver driver(*_engine);
    std::string error;
    const bool ok = driver.Run(script, error);
    if (!ok) ADD_FAILURE() << "script step failed: " << error;
    return ok;
}

engine::GameObject* TestGame::Find(const std::string& path) const { return _engine->Find(path); }

std::string TestGame::Text(const std::string& path) const {
    engine::GameObject* obj = Find(path);
    if (!obj) return "";
    auto* label = obj->GetComponentInChildren<engine::Label>(true);
    return label ? label->text() : "";
}

bool TestGame::Shown(const std::string& path) const {
    engine::GameObject* obj = Find(path);
    return obj && obj->ActiveInHierarchy();
}

void TestGame::Pause() {
    _engine->QueueInput({engine::InputEvent::Type::Pause});
    Frames(1);
}

void TestGame::Quit() {
    _engine->QueueInput({engine::InputEvent::Type::Quit});
    Frames(1);
}

void TestGame::Restart() {
    Quit();
    Shutdown();
    Boot();
}
