#pragma once
// The one shared random generator of the game; tests and --seed fix its seed.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static Random& Shared();
    void Seed(std::uint64_t seed);
    // Whole number uniform in [min, max); returns min when max <= min.
    int Range(int min, int max);
    // Single-precision float uniform in the closed interval [min, max].
    float Range(float min, float max);

private:
    std::mt19937_64 _engine{0x10071195u};
};

}  // namespace engine
