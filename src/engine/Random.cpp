/*
 * Draws whole numbers and floats from one generator, so a seed fixes the sequence across both.
 */
#include "engine/Random.h"

namespace engine {

Random& Random::Shared() {
    static Random instance;
    return instance;
}

void Random::Seed(std::uint64_t seed) { _engine.seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes its upper bound, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<long long> dist(min, static_cast<long long>(max) - 1);
    return static_cast<int>(dist(_engine));
}

float Random::Range(float min, float max) {
    // 24 random bits over 2^24 - 1 reach both ends exactly.
    constexpr std::uint64_t kSteps = (1u << 24) - 1;
    // Keeps the top 24 bits, which a float holds exactly.
    const auto bits = static_cast<std::uint32_t>(_engine() >> 40);
    const float unit = static_cast<float>(bits) / static_cast<float>(kSteps);
    if (unit >= 1.0f) return max;
    return min + (max - min) * unit;
}

}  // namespace engine
