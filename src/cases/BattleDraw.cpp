/*
 * Draws a battle's skins and picks its winner.
 */
#include "cases/BattleDraw.h"

#include "cases/OpeningBook.h"
#include "engine/Random.h"

std::vector<std::vector<WeaponPtr>> BattleDraw::Skins(const std::vector<Case*>& rounds, int seats) {
    std::vector<std::vector<WeaponPtr>> skins;
    for (Case* round : rounds) {
        std::vector<WeaponPtr>& drawn = skins.emplace_back();
        // A null round still gets its own empty row, so the row index keeps matching the round
        // index.
        for (int seat = 0; seat < seats && round; ++seat) drawn.push_back(OpeningBook::Draw(*round));
    }
    return skins;
}

int BattleDraw::Winner(const std::vector<double>& totals, std::vector<int>& tied) {
    tied.clear();
    for (std::size_t seat = 0; seat < totals.size(); ++seat) {
        // One pass keeps the seats on the best total so far. For totals 5, 9, 9, seat 0 is listed,
        // seat 1 clears it, seat 2 joins, and the draw is between 1 and 2. A sole leader uses no
        // random number; no totals give -1.
        if (!tied.empty() && totals[seat] < totals[static_cast<std::size_t>(tied.front())]) continue;
        if (!tied.empty() && totals[seat] > totals[static_cast<std::size_t>(tied.front())]) tied.clear();
        tied.push_back(static_cast<int>(seat));
    }
    if (tied.empty()) return -1;
    if (tied.size() == 1) return tied.front();
    const int pick = engine::Random::Shared().Range(0, static_cast<int>(tied.size()));
    return tied[static_cast<std::size_t>(pick)];
}
