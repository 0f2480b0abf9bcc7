#pragma once
// StatSource: where a sum of money was won or lost, as the statistics tab groups it.
#include <array>
#include <string>

enum class StatSource { CaseSales = 0, Contract, Upgrader, Roulette, Crash, Market, Sponsor, Battles };

inline constexpr int kStatSourceCount = 8;

// The name shown on the tab and kept in the statistics file.
inline const std::string& StatSourceName(StatSource source) {
    static const std::array<std::string, kStatSourceCount> names = {
        "Case sales", "Contract", "Upgrader", "Roulette", "Crash", "Market", "Sponsor", "Battles"};
    return names[static_cast<std::size_t>(source)];
}
