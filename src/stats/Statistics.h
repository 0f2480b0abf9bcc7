#pragma once
// Statistics: the one recorder of the player's history; the play areas tell it where money moved, it
// follows the balance itself and keeps "stats.json" beside the save.
#include <filesystem>
#include <vector>

#include "data/Case.h"
#include "data/WeaponSave.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"
#include "stats/StatsRecord.h"

class Statistics : public engine::Component, public engine::SingleInstance<Statistics> {
public:
    // The file; an empty path keeps the statistics in memory only.
    explicit Statistics(std::filesystem::path path = {}) : _path(std::move(path)) {}

    // A positive amount was won from the source, a negative one lost to it.
    void Money(StatSource source, double amount);
    // An opening started; `paid` is what it cost.
    void Opened(const Case& opened, float paid);
    // A skin dropped from a case.
    void Dropped(const WeaponSave& drop);
    // A contract traded `given` for `received`: the difference of their prices.
    void Traded(const std::vector<WeaponSavePtr>& given, const WeaponSave& received);
    // A case battle was fought (its cost and worth are booked by the money calls).
    void Battle(StatsRecord::Battle battle);
    // Forgets the whole history and writes the empty file.
    void Reset();
    bool Write();

    const StatsRecord& Record() const { return _record; }
    engine::Event<> OnChanged;

    void Awake() override;
    void OnDestroy() override;

private:
    std::filesystem::path _path;
    StatsRecord _record;
    std::vector<std::pair<engine::Event<>*, engine::Event<>::Token>> _subscriptions;
};
