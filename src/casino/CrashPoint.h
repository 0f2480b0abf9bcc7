#pragma once
// CrashPoint: the provably fixed crash point of a crash game: seed text from the local time, its
// SHA-256 hash and the integer formula with the house edge.
#include <cstdint>
#include <string>

#include "engine/services/LocalTime.h"

class CrashPoint {
public:
    static constexpr std::int64_t E = std::int64_t{1} << 52;  // 4503599627370496
    static constexpr int HOUSE_DIVISOR = 33;                  // one game in 33 crashes at once

    // 100-nanosecond ticks since midnight of 1 January of year 1, as a plain decimal integer.
    static std::string SeedText(engine::LocalTime now);
    // 64 lowercase hexadecimal digits.
    static std::string Hash(const std::string& seed);
    // The steps of the formula for one hash.
    struct Reading {
        bool houseWins = false;  // the whole hash is divisible by 33: the point is 1 at once
        std::int64_t h = 0;      // absolute value of the first 13 digits read as 52-bit two's complement
        std::int64_t q = 0, k = 0, r = 0;
        float point = 1;
    };
    static Reading Read(const std::string& hash);
    // The crash point of a hash: 1 when the whole hash (two's complement) is divisible by 33, and when
    // its first 13 digits are all zero; otherwise the formula's value, at least 1.
    static float FromHash(const std::string& hash);
    // The point as the game writes it: at most two decimals, no trailing zeros ("1.72", "1.1", "1").
    static std::string Text(float point);
    // A seed the player may check: one or more decimal digits and nothing else.
    static bool IsSeedText(const std::string& text);
};
