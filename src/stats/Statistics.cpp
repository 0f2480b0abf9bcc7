#include "stats/Statistics.h"

#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "stats/StatsFile.h"

void Statistics::Awake() {
    RegisterInstance(this);
    if (!_path.empty()) _record = StatsFile::Load(_path);
    _subscriptions.emplace_back(&PlayerData::OnMoneyChanged, PlayerData::OnMoneyChanged.Subscribe([this] {
        _record.AddBalance(PlayerData::Money());
    }));
    auto& engine = GetEngine();
    for (auto* event : {&engine.OnPause, &engine.OnQuit})
        _subscriptions.emplace_back(event, event->Subscribe([this] { Write(); }));
}

void Statistics::OnDestroy() {
    for (auto& [event, token] : _subscriptions) event->Unsubscribe(token);
    _subscriptions.clear();
}

void Statistics::Money(StatSource source, double amount) {
    _record.AddMoney(source, amount);
    OnChanged.Invoke();
}

void Statistics::Opened(const Case& opened, float paid) {
    ++_record.openingsByCase[opened.CaseName];
    _record.AddMoney(StatSource::CaseSales, -static_cast<double>(paid));
    OnChanged.Invoke();
}

void Statistics::Dropped(const WeaponSave& drop) {
    if (!drop.Weapon) return;
    _record.AddDrop(
        {drop.Weapon->WeaponName + " | " + drop.Weapon->SkinName, drop.Weapon->Rarity, drop.Price});
    OnChanged.Invoke();
}

void Statistics::Traded(const std::vector<WeaponSavePtr>& given, const WeaponSave& received) {
    double worth = 0;
    for (const auto& skin : given) worth += skin->Price;
    Money(StatSource::Contract, static_cast<double>(received.Price) - worth);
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
