// SPDX-License-Identifier: GPL-3.0-or-later
// The pseudo-random generator of a session (Spray, the vacuum, the run indicator). Every one starts
// from the same fixed state and is never reseeded, so the same commands on the same board give the
// same patterns, and sessions side by side do not disturb each other's.
#pragma once

#include <cstdint>

namespace orvane {

/// xoshiro256** with a fixed start state. Not thread-safe: its session's users hold the board lock.
class RandomGenerator {
public:
    RandomGenerator();
    /// Uniform real in [0, 1) with 53 random bits.
    double NextReal() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    /// NextReal() < p for a p in [0, 1], decided on the 53 bits alone: m * 2^-53 < p exactly when
    /// m < ceil(p * 2^53), both sides exact. The threshold is RealThreshold(p).
    bool NextRealBelow(uint64_t threshold) { return (Next() >> 11) < threshold; }
    static uint64_t RealThreshold(double p);
    /// Uniform integer in [0, n); n must be positive.
    int32_t NextInt(int32_t n);
    /// The state `draws` draws later, as if every one had been made, in microseconds whatever the
    /// count: threads that share a run of draws each start at their own place in it.
    void Jump(uint64_t draws);

    bool operator==(const RandomGenerator&) const = default;

private:
    // Inline: the vacuum draws once for every empty neighbourhood of the board.
    uint64_t Next() {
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
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    uint64_t s_[4];
};

}  // namespace orvane
