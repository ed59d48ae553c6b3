// The shared generator: xoshiro256** from a fixed state (see random.h).
#include "random.h"

namespace orvane {

namespace {
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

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

uint64_t RandomGenerator::Next() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

double RandomGenerator::NextReal() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

int32_t RandomGenerator::NextInt(int32_t n) {
    // Multiply-shift maps 32 random bits onto [0, n) without a division.
    return static_cast<int32_t>(((Next() >> 32) * static_cast<uint64_t>(n)) >> 32);
}

RandomGenerator& SharedRandom() {
    static RandomGenerator generator;
    return generator;
}

}  // namespace orvane
