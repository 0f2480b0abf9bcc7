#pragma once
// GameManager: the start-up object: catalogue, save load or new player, header labels, writes on pause/quit.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Data.h"
#include "data/DateText.h"
#include "data/Save.h"
#include "data/SaveBackups.h"
#include "data/SaveFile.h"
#include "data/SaveWriter.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/MainThreadMailbox.h"

class GameManager : public engine::Component {
public:
    // What the scene provides for start-up; every hook may be left empty.
    struct Hooks {
        std::filesystem::path dataFolder;             // the persistent data folder; "save.json" lives in it
        std::function<DateText::LocalSeconds()> now;  // local time, for the name of a kept unreadable save
        Data::Kinds catalogueKinds;                   // the readers of the achievements and levels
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
    // Writes the save file from a snapshot of the state, on the writer's thread and only when it differs
    // from what was last written; a failure is told to the player (on a later frame) and leaves the
    // previous file as it was.
    void Save();
    // The pause and resume notices' write: what a quit at this moment would leave, every action under way
    // settled in a copy of the record (PlayerData::OnSettleCopy); the live game goes on unchanged.
    void SaveSettledCopy();
    // Save, then wait until the file holds it (the quit, a restore).
    void SaveNow();
    // Returns once no write of the save is under way or waiting.
    void WaitForWrites() { _writer.Wait(); }
    const SaveWriter& Writer() const { return _writer; }

    const std::filesystem::path& SavePath() const { return _savePath; }
    // A message for the player through the scene's message panel.
    void ShowAlert(const std::string& text);
    SaveBackups& Backups() { return _backups; }
    // No more writes in this run: the file now holds a save put in its place (a restored backup) that
    // the state in memory must not overwrite.
    void StopSaving() { _savingStopped = true; }
    // The balance as the header shows it: rounded to 2 decimals, halves to even, in the number text.

    // Header handlers.
    void OnMoneyChanged();
    void OnAvatarChanged();
    void OnSkinSelected();

private:
    // The local time from the scene's clock (the device's), else the system's.
    DateText::LocalSeconds Now() const;
    void Write(bool settledCopy);
    void MarketDataInitialize();
    void BattlepassHomeInit();
    void AchievementsNotify();

    std::filesystem::path _savePath;
    Hooks _hooks;
    SaveFile _file{std::filesystem::path()};
    SaveBackups _backups{std::filesystem::path()};
    bool _savingStopped = false;
    std::string _pendingAlert;  // shown on the first frame, once the message panels exist
    std::vector<engine::Subscription> _subscriptions;
    std::unique_ptr<engine::MainThreadMailbox> _mailbox;  // a failed write's message back to the frame
    std::shared_ptr<GameManager*> _self = std::make_shared<GameManager*>(this);  // gone with the manager
    SaveWriter _writer;  // last: its worker is joined first when the manager goes
};
