/*
 * Updates the statistics in memory and keeps the lists within their limits. Balance points are
 * thinned to about half once there are too many, dearest drops are inserted by falling price and
 * battles go in newest first, so the tab can show them in the order they have.
 */
#include "stats/StatsRecord.h"

#include <algorithm>

void StatsRecord::AddBalance(float value) {
    // The balance is announced again after every change (InvokeAll): only a new value is a change.
    if (!balance.empty() && balance.back().balance == value) return;
    balance.push_back({balanceSteps++, value});
    if (balance.size() <= MAX_BALANCE_POINTS) return;
    std::vector<BalancePoint> thinned;
    thinned.reserve(balance.size() / 2 + 2);
    // Keeps every second point and then the last. Of five points, 0 and 2 stay and 4 is added
    // once, because the loop stops before the last index.
    for (std::size_t i = 0; i + 1 < balance.size(); i += 2) thinned.push_back(balance[i]);
    thinned.push_back(balance.back());
    balance = std::move(thinned);
}

void StatsRecord::AddMoney(StatSource source, double amount) {
    Flow& flow = flows[static_cast<std::size_t>(source)];
    // Losses are stored as positive sums: an amount of -5 adds 5 to `lost`.
    if (amount >= 0)
        flow.won += amount;
    else
        flow.lost -= amount;
}

void StatsRecord::AddDrop(const Drop& drop) {
    const auto index = static_cast<std::size_t>(drop.rarity);
    if (index < dropsByRarity.size()) ++dropsByRarity[index];
    // Dearest first; an equal price goes after those already there.
    auto at = std::upper_bound(dearest.begin(), dearest.end(), drop,
                               [](const Drop& a, const Drop& b) { return a.price > b.price; });
    // Too cheap for the full list, though already counted under its rarity.
    if (static_cast<std::size_t>(at - dearest.begin()) >= DEAREST_COUNT) return;
    dearest.insert(at, drop);
    if (dearest.size() > DEAREST_COUNT) dearest.pop_back();
}

void StatsRecord::AddBattle(Battle battle) {
    battles.insert(battles.begin(), std::move(battle));
    if (battles.size() > BATTLE_COUNT) battles.resize(BATTLE_COUNT);
}
