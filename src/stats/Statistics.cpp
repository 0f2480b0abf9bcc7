/*
 * Holds the live statistics record and feeds it from two sides: money and balance arrive through
 * PlayerData's events, openings, drops and battles as direct calls. Awake loads the file before it
 * subscribes, so new changes add to the stored history. It also arranges a write on pause and on
 * quit, while Reset writes at once.
 */
#include "stats/Statistics.h"

#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "stats/StatsFile.h"

void Statistics::Awake() {
    RegisterInstance(this);
    if (!_path.empty()) _record = StatsFile::Load(_path);
    // A new balance is recorded without raising OnChanged, unlike the booked money below.
    _subscriptions.push_back(
        PlayerData::OnMoneyChanged.Subscribe([this] { _record.AddBalance(PlayerData::Money()); }));
    _subscriptions.push_back(PlayerData::OnMoneyBooked.Subscribe([this](StatSource source, double amount) {
        _record.AddMoney(source, amount);
        OnChanged.Invoke();
    }));
    auto& engine = GetEngine();
    for (auto* event : {&engine.OnPause, &engine.OnQuit})
        _subscriptions.push_back(event->Subscribe([this] { Write(); }));
}

// The handlers capture this component, so they must not outlive it.
void Statistics::OnDestroy() { _subscriptions.clear(); }

void Statistics::Opened(const Case& opened) {
    ++_record.openingsByCase[opened.CaseName];
    OnChanged.Invoke();
}

void Statistics::Dropped(const WeaponSave& drop) {
    if (!drop.Weapon) return;
    _record.AddDrop(
        {drop.Weapon->WeaponName + " | " + drop.Weapon->SkinName, drop.Weapon->Rarity, drop.Price});
    OnChanged.Invoke();
}

void Statistics::Battle(StatsRecord::Battle battle) {
    _record.AddBattle(std::move(battle));
    OnChanged.Invoke();
}

void Statistics::Reset() {
    _record = StatsRecord{};
    Write();
    OnChanged.Invoke();
}

bool Statistics::Write() {
    if (_path.empty()) return true;
    std::string error;
    // Only the statistics are at stake: the save is written on its own.
    if (StatsFile::Write(_path, _record, error)) return true;
    return false;
}
