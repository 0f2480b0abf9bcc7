#pragma once
// UpgraderOdds: the upgrader's pure rules: which skins may be a base, the three target bands, the chance
// with its rounding and label, and where the arrow stops and whether that wins.
#include <string>

class UpgraderOdds {
public:
    static constexpr float MIN_PRICE = 0.5f, MAX_PRICE = 300;  // a base's price limits, both excluded
    static constexpr float MIN_CHANCE = 3, MAX_CHANCE = 60;    // percent; they fix the targets' prices
    static constexpr int MIN_SPIN = 721, MAX_SPIN = 1080;      // degrees turned, both included

    static bool IsBase(float price) { return price > MIN_PRICE && price < MAX_PRICE; }

    // The band of a target price for a base price, tested in order: 1 above 45% to 60%, 2 above 25% to
    // 45%, 3 from 3% to 25%; 0 outside them all. Worked in 32-bit floats from a = base price x 100.
    static int Band(float basePrice, float targetPrice);
    // Cheapest (60%) and dearest (3%) target price.
    static float MinTargetPrice(float basePrice);
    static float MaxTargetPrice(float basePrice);

    // 100 / (target / base) in 32-bit floats, rounded to one decimal (halves to even).
    static float Chance(float basePrice, float targetPrice);
    // "high chance" above 45, "medium chance" above 25, else "low chance".
    static std::string ChanceType(float chance);
    // The circle's fill for a chance: chance / 100 rounded to three decimals.
    static float FillOf(float chance);

    // Where an arrow turned clockwise by `degrees` stops, measured clockwise from its start as a percentage
    // of the circle, rounded to one decimal: (A - 720) / 3.6 for A from 721 to 1079, and 100 for 1080.
    static double LandingPoint(float degrees);
    // The arrow stopped inside the filled arc.
    static bool IsWin(double landingPoint, float chance) {
        return landingPoint <= static_cast<double>(chance);
    }
};
