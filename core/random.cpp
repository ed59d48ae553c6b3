// SPDX-License-Identifier: GPL-3.0-or-later
// The shared generator: xoshiro256** from a fixed state (see random.h).
#include "random.h"

#include <cmath>

namespace orvane {

RandomGenerator::RandomGenerator() {
    // SplitMix64 expands one fixed seed into the four words of state.
    uint64_t seed = 0x4F7276616E65ULL;
    for (uint64_t& word : s_) {
        seed += 0x9E3779B97F4A7C15ULL;
        uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        word = z ^ (z >> 31);
    }
}

uint64_t RandomGenerator::RealThreshold(double p) {
    return static_cast<uint64_t>(std::ceil(p * 0x1.0p53));
}

int32_t RandomGenerator::NextInt(int32_t n) {
    // Multiply-shift maps 32 random bits onto [0, n) without a division.
    return static_cast<int32_t>(((Next() >> 32) * static_cast<uint64_t>(n)) >> 32);
}

RandomGenerator& SharedRandom() {
    static RandomGenerator generator;
    return generator;
}

}  // namespace orvane
