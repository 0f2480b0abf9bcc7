#pragma once
// StatSource: why a sum of money or skin value moved, as the statistics tab groups it.
#include <array>
#include <string>

enum class StatSource {
    CaseOpenings = 0,
    CaseSales,
    Contract,
    Upgrader,
    Roulette,
    Crash,
    Market,
    Sponsor,
    Achievements,
    Battles,
};

inline constexpr int kStatSourceCount = 10;

// The name shown on the tab and kept in the statistics file.
inline const std::string& StatSourceName(StatSource source) {
    static const std::array<std::string, kStatSourceCount> names = {
        "Case openings", "Case sales", "Contract", "Upgrader",     "Roulette",
        "Crash",         "Market",     "Sponsor",  "Achievements", "Battles"};
    return names[static_cast<std::size_t>(source)];
}
