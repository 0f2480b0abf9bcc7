#pragma once
// Statistics: the one recorder of the player's history; it hears where money and skin value moved from the
// player's state, follows the balance itself and keeps "stats.json" beside the save.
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

    // An opening started (what it cost is booked as money).
    void Opened(const Case& opened);
    // A skin dropped from a case.
    void Dropped(const WeaponSave& drop);
    // A case battle was fought (its cost and worth are booked as money).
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
    std::vector<engine::Subscription> _subscriptions;
};
