/*
 * Runs a whole game for a test, with a data folder that outlives a single boot. The constructor
 * settles the folder and Boot builds the game on it; Restart and Kill free that game and call Boot
 * again with the same options, so saved files carry over. Notices such as Pause are queued as
 * input and take effect in the frame run right after.
 */
#include "support/TestGame.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>

#include "data/DateText.h"
#include "data/GameManager.h"
#include "data/Preferences.h"
#include "engine/Label.h"
#include "engine/ScriptDriver.h"

namespace {
std::filesystem::path FreshFolder() {
    static std::atomic<int> counter{0};
    // The process id keeps parallel test processes apart and the counter keeps games within one
    // apart; clearing the folder covers an id the system has reused.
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
    // The game goes first, so nothing of it is using the folder when it is removed.
    _boot.reset();
    if (_ownsDir) {
        std::error_code ec;
        std::filesystem::remove_all(_dataDir, ec);
    }
}

void TestGame::Boot() {
    const auto preferencesFile = _dataDir / Preferences::kFileName;
    // The file check matters on a second boot: preferences the earlier game saved must not be
    // overwritten.
    if (!_options.askBeforeSales && !std::filesystem::exists(preferencesFile)) {
        Preferences preferences;
        preferences.SaleCheck = false;
        std::string error;
        ASSERT_TRUE(preferences.Write(preferencesFile, error)) << error;
    }
    GameBoot::Options boot;
    boot.dataDir = _dataDir;
    boot.seed = _options.seed;
    boot.online = _options.online;
    boot.now = DateText::Parse(_options.now).value_or(DateText::LocalSeconds{});
    _boot = std::make_unique<GameBoot>(boot);
    Frames(1);  // every Start has run: the game stands on its home window
}

void TestGame::Frames(int count) { _boot->Engine().RunFrames(count); }

void TestGame::Advance(double seconds) { _boot->Engine().Advance(seconds); }

bool TestGame::Run(const std::string& script) {
    engine::ScriptDriver driver(_boot->Engine());
    std::string error;
    const bool ok = driver.Run(script, error);
    if (!ok) ADD_FAILURE() << "script step failed: " << error;
    return ok;
}

engine::GameObject* TestGame::Find(const std::string& path) const { return _boot->Engine().Find(path); }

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
    engine::InputEvent pause;
    pause.type = engine::InputEvent::Type::Pause;
    _boot->Engine().QueueInput(pause);
    Frames(1);
    // The pause writes on the writer's thread; a test reads the file right after.
    if (engine::GameObject* managers = Find("Game/Managers"))
        if (auto* manager = managers->GetComponent<GameManager>()) manager->WaitForWrites();
}

void TestGame::Quit() {
    engine::InputEvent quit;
    quit.type = engine::InputEvent::Type::Quit;
    _boot->Engine().QueueInput(quit);
    Frames(1);
}

void TestGame::Restart() {
    Quit();
    // Freed before Boot, because assigning the new game there would build it while the old one
    // lived, and the old one's destructor would then clear the static state of the new.
    _boot.reset();
    Boot();
}

void TestGame::Kill() {
    _boot.reset();
    Boot();
}
