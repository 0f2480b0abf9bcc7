#pragma once
// TestGame: the whole game booted headless for a test: a temporary data folder, seeded randomness,
// fake device, audio and adverts, and helpers to tap, type, advance time and read widgets.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "support/GameBoot.h"

class TestGame {
public:
    struct Options {
        std::optional<std::filesystem::path> dataDir;  // default: a fresh temporary folder, removed after
        std::uint64_t seed = 1;
        bool online = true;
        std::string now = "2026-12-23 12:00:00";  // the device clock
        // The second look before dear sales; other areas' tests sell at once unless they ask for it (a
        // preferences file already in the data folder is left as it is).
        bool askBeforeSales = false;
    };

    TestGame() : TestGame(Options{}) {}
    explicit TestGame(Options options);
    ~TestGame();
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    engine::Engine& Engine() { return _boot->Engine(); }
    engine::FakeDevice& Device() { return _boot->Device(); }
    engine::RecordingAudio& Audio() { return _boot->Audio(); }
    engine::LocalAdNetwork& Ads() { return _boot->Ads(); }
    engine::Services& Services() { return _boot->Services(); }
    const std::filesystem::path& DataDir() const { return _dataDir; }
    std::filesystem::path SavePath() const { return _dataDir / "save.json"; }

    void Frames(int count = 1);
    void Advance(double seconds);

    // Script steps as a player would do them; a failing step fails the test with the driver's message.
    bool Run(const std::string& script);
    bool Tap(const std::string& path) { return Run("tap " + path); }
    bool TapText(const std::string& text) { return Run("tap-text " + text); }
    bool Type(const std::string& path, const std::string& text) { return Run("type " + path + " " + text); }

    // Widgets by path from the root ("Game/Windows/HomeWindow/..."); nullptr / "" when absent.
    engine::GameObject* Find(const std::string& path) const;
    std::string Text(const std::string& path) const;  // the label on the object or its first label below
    bool Shown(const std::string& path) const;

    // The platform's notices: both write the save.
    void Pause();
    void Quit();
    // Quits this game (writing the save) and boots a new one on the same data folder and options.
    void Restart();
    // Ends this game as the system's kill would, with no notice and no write, and boots a new one on
    // the same data folder.
    void Kill();

private:
    void Boot();

    Options _options;
    std::filesystem::path _dataDir;
    bool _ownsDir = false;
    std::unique_ptr<GameBoot> _boot;
};
