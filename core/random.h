// The program's one pseudo-random generator (Spray, the vacuum, the run indicator). It starts from
// the same fixed state in every program run and is never reseeded, so the same commands on the same
// board give the same patterns.
#pragma once

#include <cstdint>

namespace orvane {

/// xoshiro256** with a fixed start state. Not thread-safe: its users hold the board lock.
class RandomGenerator {
public:
    RandomGenerator();
    /// Uniform real in [0, 1) with 53 random bits.
    double NextReal();
    /// Uniform integer in [0, n); n must be positive.
    int32_t NextInt(int32_t n);

private:
    uint64_t Next();
    uint64_t s_[4];
};

/// The shared instance.
RandomGenerator& SharedRandom();

}  // namespace orvane
