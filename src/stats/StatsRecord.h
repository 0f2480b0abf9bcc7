#pragma once
// StatsRecord: a player's history for the statistics tab: the balance over time, drops by rarity, openings
// per case, money won and lost by source, the ten dearest drops and the last battles. Bounded however long
// one plays.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/StatSource.h"
#include "data/WeaponRarity.h"

struct StatsRecord {
    static constexpr std::size_t MAX_BALANCE_POINTS = 2000;
    static constexpr std::size_t DEAREST_COUNT = 10;
    static constexpr std::size_t BATTLE_COUNT = 20;

    struct BalancePoint {
        std::int64_t step = 0;  // how many changes of the balance came before this one
        float balance = 0;
    };
    struct Flow {
        double won = 0, lost = 0;  // both counted up from 0
    };
    struct Drop {
        std::string name;  // "Weapon | Skin"
        WeaponRarity rarity = WeaponRarity::Common;
        float price = 0;
    };

    // One case battle: its cases in round order, the opponents' names, every seat's total (the player's
    // first), whether the player won, what it cost and what the drops it brought were worth.
    struct Battle {
        std::vector<std::string> cases;
        std::vector<std::string> opponents;
        std::vector<double> totals;
        bool won = false;
        double paid = 0, worth = 0;
    };

    std::int64_t balanceSteps = 0;
    std::vector<BalancePoint> balance;
    std::array<std::int64_t, kRarityCount> dropsByRarity{};
    std::map<std::string, std::int64_t> openingsByCase;
    std::array<Flow, kStatSourceCount> flows{};
    std::vector<Drop> dearest;    // dearest first
    std::vector<Battle> battles;  // newest first, at most BATTLE_COUNT

    // A new balance; the same value as the last one is no change. Past MAX_BALANCE_POINTS every other older
    // point is let go (the first and the newest stay), so a long history keeps its shape at half the detail.
    void AddBalance(float value);
    // A positive amount was won from the source, a negative one lost to it.
    void AddMoney(StatSource source, double amount);
    void AddDrop(const Drop& drop);
    // The newest battle goes first; past BATTLE_COUNT the oldest is let go.
    void AddBattle(Battle battle);
};
