/*
 * Turns a base and a target price into a band and a chance, and a spin angle into a point on the
 * same 0 to 100 scale, so that chance and point compare directly.
 */
#include "trade/UpgraderOdds.h"

#include <cmath>

#include "data/NumberText.h"

int UpgraderOdds::Band(float basePrice, float targetPrice) {
    const float a = basePrice * 100;
    const float p = targetPrice;
    // For a base of 10, a is 1000: targets from 16.67 to below 22.22 give 1, from there to below
    // 40 give 2, and 40 to 333.33 give 3.
    if (a / 60 <= p && p < a / 45) return 1;
    if (a / 45 <= p && p < a / 25) return 2;
    if (a / 25 <= p && p <= a / 3) return 3;
    return 0;
}

float UpgraderOdds::MinTargetPrice(float basePrice) { return basePrice * 100 / MAX_CHANCE; }
float UpgraderOdds::MaxTargetPrice(float basePrice) { return basePrice * 100 / MIN_CHANCE; }

float UpgraderOdds::Chance(float basePrice, float targetPrice) {
    const float chance = 100 / (targetPrice / basePrice);
    return static_cast<float>(NumberText::Round(chance, 1));
}

std::string UpgraderOdds::ChanceType(float chance) {
    if (chance > 45) return "high chance";
    if (chance > 25) return "medium chance";
    return "low chance";
}

float UpgraderOdds::FillOf(float chance) { return static_cast<float>(NumberText::Round(chance / 100, 3)); }

double UpgraderOdds::LandingPoint(float degrees) {
    // The arrow's angle counter-clockwise in [0, 360), as the engine reads a clockwise turn back.
    float clockwise = std::fmod(degrees, 360.0f);
    if (clockwise < 0) clockwise += 360;
    // A turn of 900 gives z = 180 and point 50. Without the zero case 1080 would give z = 360 and
    // land on 0, a win, instead of 100.
    const float z = clockwise == 0 ? 0 : 360 - clockwise;
    const float point = (360 - z) / 360 * 100;
    return NumberText::Round(point, 1);
}
