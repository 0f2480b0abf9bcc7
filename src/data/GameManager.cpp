#include "data/GameManager.h"

#include <date/date.h>

#include <chrono>
#include <ctime>

#include "data/Data.h"
#include "data/ItemAt.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "data/SaveCodec.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/platform/LocalCalendar.h"

namespace {
DateText::LocalSeconds LocalNow() {
    const std::tm local = engine::platform::LocalCalendar(std::time(nullptr));
    const auto day = date::local_days{date::year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    return DateText::LocalSeconds{day.time_since_epoch() + std::chrono::hours{local.tm_hour} +
                                  std::chrono::minutes{local.tm_min} + std::chrono::seconds{local.tm_sec}};
}
void Show(engine::Label* label, bool shown) {
    if (label) label->gameObject()->SetActive(shown);
}
}  // namespace

GameManager::GameManager(Hooks hooks) : _hooks(std::move(hooks)) {}

void GameManager::Awake() {
    Data::Initialize(_hooks.catalogueKinds);
    if (_hooks.initializeAds) _hooks.initializeAds();
    GetEngine().SetTargetFrameRate(60);
    _savePath = _hooks.dataFolder / "save.json";
    _file = SaveFile(_savePath);
    _file.RemoveStaleTemporaries();
    _backups = SaveBackups(_savePath);
    _backups.Prune();  // a kill between a copy and its pruning left one too many
    PlayerData::Save = _file.Exists() ? Load() : ::Save();
    if (_file.Denied()) {
        // Nothing is written and the game ends: the player's real save stays as it is.
        StopSaving();
        GetEngine().RequestQuit();
    }
    Subscribe();
    PlayerData::InvokeAll();
    Data::BPCurrentLevel = nullptr;
    for (const auto& level : Data::BattlepassLevels)
        if (level->Id == PlayerData::Save.BattlepassLevel - 1) {
            Data::BPCurrentLevel = level.get();
            break;
        }

    auto& engine = GetEngine();
    _mailbox = std::make_unique<engine::MainThreadMailbox>(engine.MainThread());
    // While the game runs, a write holds what a quit at that moment would leave; the quit writes the state
    // its own settling left, and the process ends after it: the file must hold it before it does.
    for (auto* event : {&engine.OnPause, &engine.OnResume})
        _subscriptions.push_back(event->Subscribe([this] { SaveSettledCopy(); }));
    _subscriptions.push_back(engine.OnQuit.Subscribe([this] { SaveNow(); }));
}

void GameManager::Start() {
    PlayerData::InvokeAll();
    Data::EligibleCounter = static_cast<int>(PlayerData::WeaponsList.size());
    Data::SelectedCounter = 0;
    const auto& save = PlayerData::Save;
    if (const auto* badge = ItemAt(Data::Config.RankIcons, save.Level)) {
        if (_rank) _rank->sprite = *badge;
        if (_profileRank) _profileRank->sprite = *badge;
    }
    if (const auto* picture = ItemAt(Data::Config.Backgrounds, save.BackgroundId); picture && _background)
        _background->sprite = *picture;
    MarketDataInitialize();
    BattlepassHomeInit();
    AchievementsNotify();
    if (!_pendingAlert.empty()) ShowAlert(_pendingAlert);
    _pendingAlert.clear();
}

void GameManager::OnDestroy() { _subscriptions.clear(); }

void GameManager::Subscribe() {
    _subscriptions.push_back(PlayerData::OnMoneyChanged.Subscribe([this] { OnMoneyChanged(); }));
    _subscriptions.push_back(PlayerData::OnAvatarChanged.Subscribe([this] { OnAvatarChanged(); }));
    // The contract's selection event joins with the contract screen.
    if (_hooks.skinSelected)
        _subscriptions.push_back(_hooks.skinSelected->Subscribe([this] { OnSkinSelected(); }));
}

::Save GameManager::Load() { return _file.Load(_pendingAlert, Now()); }

void GameManager::Save() { Write(false); }

void GameManager::SaveSettledCopy() { Write(true); }

void GameManager::Write(bool settledCopy) {
    if (_savingStopped) return;
    std::string error;
    if (!_file.Writable(error)) return ShowAlert("Your progress could not be saved: " + error);
    ::Save record = SaveFile::Snapshot();
    if (settledCopy) PlayerData::OnSettleCopy.Invoke(record);
    auto snapshot = std::make_shared<const ::Save>(std::move(record));
    engine::MainThreadMailbox::Poster post = _mailbox ? _mailbox->MakePoster() : nullptr;
    // A message may reach the frame after this manager is gone: it holds the manager only weakly.
    const auto tell = [self = std::weak_ptr<GameManager*>(_self), post](const std::string& message) {
        if (!post) return;
        post([self, message] {
            if (const auto manager = self.lock()) (*manager)->ShowAlert(message);
        });
    };
    // On the writer's thread, just before the write: the day's first write keeps the file it replaces (a
    // copy of a big save is no work for a frame); a failed copy must not stop the save itself.
    SaveBackups* backups = &_backups;  // the writer is joined before the backups go
    const DateText::LocalSeconds now = Now();
    _writer.Write(
        _savePath,
        [snapshot, backups, now, tell] {
            std::string failure;
            if (!backups->KeepDaily(now, failure))
                tell("Today's backup of your save could not be made: " + failure);
            return SaveCodec::ToText(*snapshot);
        },
        [tell](bool written, const std::string& failure) {
            if (!written) tell("Your progress could not be saved: " + failure);
        });
}

void GameManager::SaveNow() {
    Save();
    _writer.Wait();
}

DateText::LocalSeconds GameManager::Now() const { return _hooks.now ? _hooks.now() : LocalNow(); }

void GameManager::ShowAlert(const std::string& text) {
    if (_hooks.showAlert) _hooks.showAlert(text);
}

void GameManager::OnMoneyChanged() {
    const std::string text = NumberText::Money(PlayerData::Money());
    if (_homeMoney) _homeMoney->SetText(text);
    for (auto* label : _moneyTexts)
        if (label) label->SetText("Balance: " + text);
}

void GameManager::OnAvatarChanged() {
    const auto& config = Data::Config;
    const auto* chosen = ItemAt(config.Avatars, PlayerData::Save.AvatarIndex);
    const engine::Sprite avatar =
        PlayerData::Save.AvatarIndex == -1 || !chosen ? config.DefaultAvatar : *chosen;
    if (_avatar) _avatar->sprite = avatar;
    if (_profileAvatar) _profileAvatar->sprite = avatar;
}

void GameManager::OnSkinSelected() {
    if (_eligible) _eligible->SetText("Eligible for Exchange:" + std::to_string(Data::EligibleCounter));
    if (_selected)
        _selected->SetText("Selected for Exchange:" + std::to_string(Data::SelectedCounter) + "/10");
    Show(_notSelected, Data::SelectedCounter == 0);
    Show(_noEligible, Data::EligibleCounter == 0);
    // The list's hint says why it is empty: nothing to trade, or every match already picked.
    if (_noEligible && Data::EligibleCounter == 0)
        _noEligible->SetText(Data::SelectedCounter == 0 ? kNothingToTrade
                             : Data::SelectedCounter >= 10
                                 ? "Ten picked: sign the contract, or tap a pick to put it back."
                                 : "No more skins of this rarity to pick.");
    if (_confirmContract) _confirmContract->interactable = Data::SelectedCounter == 10;
}

// Joins with the market: restores or generates the day's offers.
void GameManager::MarketDataInitialize() {
    if (_hooks.marketDataInitialize) _hooks.marketDataInitialize();
}
// Joins with the battlepass: refreshes the home tile.
void GameManager::BattlepassHomeInit() {
    if (_hooks.battlepassHomeInit) _hooks.battlepassHomeInit();
}
// Joins with the achievements: the check and notification.
void GameManager::AchievementsNotify() {
    if (_hooks.achievementsNotify) _hooks.achievementsNotify();
}
