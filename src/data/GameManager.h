#pragma once
// GameManager: the start-up object: catalogue, save load or new player, header labels, writes on pause/quit.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/DateText.h"
#include "data/Save.h"
#include "data/SaveBackups.h"
#include "data/SaveFile.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Image.h"
#include "engine/Label.h"

class GameManager : public engine::Component {
public:
    // What the scene provides for start-up; every hook may be left empty.
    struct Hooks {
        std::filesystem::path dataFolder;             // the persistent data folder; "save.json" lives in it
        std::function<DateText::LocalSeconds()> now;  // local time, for the name of a kept unreadable save
        std::function<void()> initializeAds;          // the advertising service's initialisation
        std::function<void(const std::string&)> showAlert;  // a message panel for the player
        // The contract's selection event; the contract labels follow it (joins with the contract screen).
        engine::Event<>* skinSelected = nullptr;
        // First-frame calls of the market, the battlepass home tile and the achievement check.
        std::function<void()> marketDataInitialize;
        std::function<void()> battlepassHomeInit;
        std::function<void()> achievementsNotify;
    };

    explicit GameManager(Hooks hooks);
    ~GameManager() override;

    // Widgets of the header, the profile and the contract screen, set by the scene.
    engine::Image* _avatar = nullptr;
    engine::Image* _profileAvatar = nullptr;
    engine::Image* _rank = nullptr;
    engine::Image* _profileRank = nullptr;
    std::vector<engine::Label*> _moneyTexts;
    engine::Label* _homeMoney = nullptr;
    engine::Label* _eligible = nullptr;
    engine::Label* _selected = nullptr;
    engine::Button* _confirmContract = nullptr;
    engine::Label* _notSelected = nullptr;
    engine::Label* _noEligible = nullptr;
    static constexpr const char* kNothingToTrade =
        "No skins to trade. Contracts take skins below Ancient: open a case and keep your drops.";
    engine::Image* _background = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Subscribes the header handlers to the player state's events.
    void Subscribe();
    // Reads the save file (an unreadable one is kept aside and a new player starts).
    ::Save Load();
    // Writes the save file; a failure is told to the player and leaves the previous file as it was.
    void Save();

    const std::filesystem::path& SavePath() const { return _savePath; }
    // A message for the player through the scene's message panel.
    void ShowAlert(const std::string& text);
    SaveBackups& Backups() { return _backups; }
    // No more writes in this run: the file now holds a save put in its place (a restored backup) that
    // the state in memory must not overwrite.
    void StopSaving() { _savingStopped = true; }
    // The balance as the header shows it: rounded to 2 decimals, halves to even, in the number text.
    static std::string MoneyText(float money);

    // Header handlers.
    void OnMoneyChanged();
    void OnAvatarChanged();
    void OnSkinSelected();

private:
    // The local time from the scene's clock (the device's), else the system's.
    DateText::LocalSeconds Now() const;
    void MarketDataInitialize();
    void BattlepassHomeInit();
    void AchievementsNotify();

    std::filesystem::path _savePath;
    Hooks _hooks;
    SaveFile _file{std::filesystem::path()};
    SaveBackups _backups{std::filesystem::path()};
    bool _savingStopped = false;
    std::string _pendingAlert;  // shown on the first frame, once the message panels exist
    std::vector<std::pair<engine::Event<>*, engine::Event<>::Token>> _subscriptions;
};
