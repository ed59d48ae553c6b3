// SPDX-License-Identifier: GPL-3.0-or-later
// The shared generator: xoshiro256** from a fixed state (see random.h).
//
// The generator's step is linear over GF(2): the state s becomes T s for a fixed 256 by 256 bit
// matrix T. By Cayley-Hamilton T^k = r(T), where r(x) = x^k mod p(x) and p is T's characteristic
// polynomial, of degree 256; so the state k draws on is the sum (exclusive or) of the states T^i s
// for which r has the term x^i, 256 steps whatever k. The polynomial is found once, by the
// Berlekamp-Massey algorithm, from 512 bits of the state; r is the product of the powers
// x^(2^j) mod p that the bits of k name, which are kept.
#include "random.h"

#include <array>
#include <cmath>
#include <vector>

namespace orvane {

namespace {

// A polynomial over GF(2) of degree below 256, bit i the term x^i.
using Poly = std::array<uint64_t, 4>;

struct JumpTables {
    Poly p;                    // the characteristic polynomial but its term x^256
    std::array<Poly, 64> pow;  // x^(2^j) mod p
};

// a * b mod p.
Poly MultiplyModulo(const Poly& a, const Poly& b, const Poly& p) {
    Poly r{};
    for (int i = 255; i >= 0; --i) {
        // r = r * x mod p: the term x^256 that the shift makes is p's other terms.
        const uint64_t carry = r[3] >> 63;
        for (int w = 3; w > 0; --w) r[w] = (r[w] << 1) | (r[w - 1] >> 63);
        r[0] <<= 1;
        const uint64_t reduce = uint64_t{0} - carry;
        const uint64_t add = uint64_t{0} - ((b[i / 64] >> (i % 64)) & 1);
        for (int w = 0; w < 4; ++w) r[w] ^= (p[w] & reduce) ^ (a[w] & add);
    }
    return r;
}

// The characteristic polynomial (but its term x^256) of the shortest linear recurrence of the bits,
// found by the Berlekamp-Massey algorithm: the connection polynomial, reversed.
Poly CharacteristicPolynomial(const std::vector<int>& bit) {
    const size_t bits = bit.size();
    std::vector<int> c(bits + 1, 0), b(bits + 1, 0);
    c[0] = b[0] = 1;
    size_t length = 0, shift = 1;
    for (size_t n = 0; n < bits; ++n) {
        int d = bit[n];
        for (size_t i = 1; i <= length; ++i) d ^= c[i] & bit[n - i];
        if (!d) {
            ++shift;
            continue;
        }
        const std::vector<int> before = c;
        for (size_t i = 0; i + shift <= bits; ++i) c[i + shift] ^= b[i];
        if (2 * length <= n) {
            length = n + 1 - length;
            b = before;
            shift = 1;
        } else {
            ++shift;
        }
    }
    Poly p{};
    for (size_t j = 1; j <= length && j <= 256; ++j)
        if (c[j]) p[(256 - j) / 64] |= uint64_t{1} << ((256 - j) % 64);
    return p;
}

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

uint64_t RandomGenerator::RealThreshold(double p) {
    return static_cast<uint64_t>(std::ceil(p * 0x1.0p53));
}

int32_t RandomGenerator::NextInt(int32_t n) {
    // Multiply-shift maps 32 random bits onto [0, n) without a division.
    return static_cast<int32_t>(((Next() >> 32) * static_cast<uint64_t>(n)) >> 32);
}

void RandomGenerator::Jump(uint64_t draws) {
    // Short jumps are quicker drawn.
    if (draws < 1024) {
        for (uint64_t i = 0; i < draws; ++i) Next();
        return;
    }
    // Bit 0 of the first state word from the start state on: the transition's polynomial, since it
    // is irreducible (the period is 2^256 - 1) and every such bit sequence has it.
    static const JumpTables tables = [] {
        RandomGenerator g;
        std::vector<int> bits(512);
        for (int& bit : bits) {
            bit = static_cast<int>(g.s_[0] & 1);
            g.Next();
        }
        JumpTables t{CharacteristicPolynomial(bits), {}};
        t.pow[0] = {2, 0, 0, 0};
        for (size_t j = 1; j < t.pow.size(); ++j)
            t.pow[j] = MultiplyModulo(t.pow[j - 1], t.pow[j - 1], t.p);
        return t;
    }();
    Poly r{1, 0, 0, 0};
    for (size_t j = 0; j < tables.pow.size(); ++j)
        if ((draws >> j) & 1) r = MultiplyModulo(r, tables.pow[j], tables.p);
    uint64_t sum[4] = {0, 0, 0, 0};
    for (int i = 0; i < 256; ++i) {
        if ((r[static_cast<size_t>(i / 64)] >> (i % 64)) & 1)
            for (int w = 0; w < 4; ++w) sum[w] ^= s_[w];
        Next();
    }
    for (int w = 0; w < 4; ++w) s_[w] = sum[w];
}

}  // namespace orvane
