/*
 * Derives a crash point from a seed in fixed steps: local time to tick text, text to SHA-256, hash
 * to multiplier. Nothing here is random or stored, so the same seed gives the same point again.
 * Read works in integers up to the last division and returns the intermediate values with the
 * point.
 */
#include "casino/CrashPoint.h"

#include <gmpxx.h>

#include <cctype>

#include "data/Data.h"
#include "data/NumberText.h"

namespace {

// Ticks from 1 January of year 1 to 1 January 1970.
constexpr std::int64_t kTicksToUnixEpoch = 621355968000000000;
constexpr std::int64_t kTicksPerMillisecond = 10000;

bool HighBitSet(char digit) {
    const int value =
        std::isdigit(static_cast<unsigned char>(digit)) ? digit - '0' : std::tolower(digit) - 'a' + 10;
    return value >= 8;
}

}  // namespace

std::string CrashPoint::SeedText(engine::LocalTime now) {
    const std::int64_t ms = now.time_since_epoch().count();
    return std::to_string(kTicksToUnixEpoch + ms * kTicksPerMillisecond);
}

std::string CrashPoint::Hash(const std::string& seed) { return Data::ComputeSha256Hash(seed); }

CrashPoint::Reading CrashPoint::Read(const std::string& hash) {
    Reading reading;
    if (hash.size() < 13) return reading;
    // The whole hash as a signed 256-bit number; 33 divides it in one game out of 33.
    mpz_class whole(hash, 16);
    // The sign matters to the test: 2^256 leaves 31 when divided by 33, so subtracting it changes
    // which hashes divide.
    if (HighBitSet(hash[0])) whole -= mpz_class(1) << 256;
    if (mpz_divisible_ui_p(whole.get_mpz_t(), HOUSE_DIVISOR)) {
        reading.houseWins = true;
        return reading;
    }

    std::int64_t p = static_cast<std::int64_t>(std::stoull(hash.substr(0, 13), nullptr, 16));
    if (HighBitSet(hash[0])) p -= E;
    reading.h = p < 0 ? -p : p;
    // h = 0 would divide by zero; the formula tends to 1.00 as h falls to 0.
    if (reading.h == 0) return reading;
    reading.q = E / reading.h;
    // An h of up to a tenth of E is scaled by 10; g still stays below E, so the divisor E - g is
    // positive. First digits 4000000000000 give h = E/4, k = 1, r = 133 and the point 1.33;
    // 1000000000000 give h = E/16, k = 10, r = 265 and 2.65.
    reading.k = reading.q >= 10 ? 10 : 1;
    const std::int64_t g = reading.h * reading.k;
    reading.r = (100 * E - g) / (E - g);
    reading.point = static_cast<float>(static_cast<double>(reading.r)) / 100.0f;
    return reading;
}

float CrashPoint::FromHash(const std::string& hash) { return Read(hash).point; }

std::string CrashPoint::Text(float point) { return NumberText::Format(NumberText::Round(point, 2)); }

bool CrashPoint::IsSeedText(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}
