// SPDX-License-Identifier: GPL-3.0-or-later
// Division through the rounded reciprocal and two fused multiply-adds, at every target of this
// processor that fuses them, against the processor's own division bit for bit, inside the bounds
// the method holds in: dividends of every binade, quotients next to the midpoint between two
// doubles, divisors whose mantissas are just below 2 or whose reciprocals are rounded by nearly
// half an ulp, and zeros of either sign.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "potential_division_test.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep
#include <hwy/highway.h>

#include "potential/reciprocal_division-inl.h"

HWY_BEFORE_NAMESPACE();
namespace orvane::potential_detail {
namespace HWY_NAMESPACE {

// q[k] = x[k] / m[k] through y[k] = 1/m[k], for n a multiple of every vector's length; false, with
// nothing written, where this target's multiply-adds are not fused.
bool DivideThroughReciprocals(const double* x, const double* m, const double* y, size_t n,
                              double* q) {
    namespace hn = hwy::HWY_NAMESPACE;
    if constexpr (!kFusedMultiplyAdd) {
        return false;
    } else {
        const hn::ScalableTag<double> d;
        for (size_t k = 0; k < n; k += hn::Lanes(d))
            hn::StoreU(DivideByReciprocal(hn::LoadU(d, x + k), hn::LoadU(d, m + k),
                                          hn::LoadU(d, y + k)),
                       d, q + k);
        return true;
    }
}

}  // namespace HWY_NAMESPACE
}  // namespace orvane::potential_detail
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/random.h"
#include "support/kernel_targets.h"

namespace orvane::potential_detail {

HWY_EXPORT(DivideThroughReciprocals);

namespace {

// Longer than any vector (SVE's longest holds 32 doubles).
constexpr size_t kPad = 64;

struct Divisions {
    std::vector<double> x, m;
    void Add(double dividend, double divisor) {
        x.push_back(dividend);
        m.push_back(divisor);
    }
};

// Divides every case at every target that fuses multiply-adds; each quotient must be the
// processor's x / m to the last bit.
void ExpectTheQuotientsAtEveryFusingTarget(Divisions cases) {
    while (cases.x.size() % kPad != 0) cases.Add(1, 1);
    const size_t n = cases.x.size();
    std::vector<double> y(n);
    for (size_t k = 0; k < n; ++k) y[k] = 1 / cases.m[k];
    std::vector<std::string> fusing;
    orvane::testing::AtEveryKernelTarget([&](const std::string& target) {
        std::vector<double> q(n);
        if (!HWY_DYNAMIC_DISPATCH(DivideThroughReciprocals)(cases.x.data(), cases.m.data(),
                                                            y.data(), n, q.data()))
            return;
        fusing.push_back(target);
        size_t wrong = 0, first = 0;
        for (size_t k = 0; k < n; ++k) {
            if (std::bit_cast<uint64_t>(q[k]) == std::bit_cast<uint64_t>(cases.x[k] / cases.m[k]))
                continue;
            if (wrong++ == 0) first = k;
        }
        EXPECT_EQ(wrong, 0u) << target << ": " << wrong << " of " << n
                             << " wrong; the first: " << cases.x[first] << " / " << cases.m[first]
                             << " gave " << q[first] << ", not " << cases.x[first] / cases.m[first];
    });
    if (fusing.empty()) GTEST_SKIP() << "no target of this processor fuses multiply-adds";
}

// The divisors' mantissas, in [1, 2): all ones, just below 2 and just above 1, a few familiar
// ones, and the 16 of 2^18 random ones whose reciprocals are rounded farthest, nearly half an ulp.
std::vector<double> HardMantissas() {
    std::vector<double> mantissas = {1.5, 1.75, 1.4, 1.6, 1.25 + 0x1p-52};
    for (int k = 1; k <= 8; ++k) {
        mantissas.push_back(2 - k * 0x1p-52);
        mantissas.push_back(1 + k * 0x1p-52);
    }
    RandomGenerator random;
    struct Rounded {
        double error, mantissa;  // the reciprocal's error, in ulps
    };
    std::vector<Rounded> rounded;
    for (int k = 0; k < (1 << 18); ++k) {
        const double m = 1 + random.NextReal();
        // 1 - m RN(1/m), exact; over m it is the reciprocal's error, an ulp of which is 2^-53.
        rounded.push_back({std::fabs(std::fma(-m, 1 / m, 1)) / m * 0x1p53, m});
    }
    std::partial_sort(rounded.begin(), rounded.begin() + 16, rounded.end(),
                      [](const Rounded& a, const Rounded& b) { return a.error > b.error; });
    for (int k = 0; k < 16; ++k) mantissas.push_back(rounded[k].mantissa);
    EXPECT_GT(rounded[15].error, 0.499) << "no reciprocal rounded by nearly half an ulp";
    return mantissas;
}

// The divisors: the hard mantissas at sizes across the bounds of the masses, 2^-60 to 2^60, and
// some of both signs' familiar values.
std::vector<double> HardDivisors() {
    std::vector<double> divisors = {
        3, 0.7, 10, 0.1, 1.0 / 3, 0x1p-60, 0x1p60, 1.5 * 0x1p-60, (2 - 0x1p-52) * 0x1p59};
    for (const double m : HardMantissas())
        for (const int exponent : {-60, -7, 0, 1, 33, 59})
            divisors.push_back(std::ldexp(m, exponent));
    return divisors;
}

// Whether x / m lies within the method's bounds (a binade kept clear of each end).
bool InBounds(double x, double m) {
    const double q = std::fabs(x / m);
    return std::fabs(x) >= 0x1p-969 && q >= 0x1p-1021 && q < 0x1p1022;
}

TEST(ReciprocalDivision, DividendsOfEveryBinade) {
    RandomGenerator random;
    Divisions cases;
    for (const double m : HardDivisors())
        for (int exponent = -969; exponent <= 1023; ++exponent)
            for (int k = 0; k < 2; ++k) {
                const double x = std::ldexp(1 + random.NextReal(), exponent) * (k == 0 ? 1 : -1);
                if (InBounds(x, m)) cases.Add(x, m);
            }
    ExpectTheQuotientsAtEveryFusingTarget(cases);
}

// Quotients within a few parts in 2^106 of the midpoint between two doubles, the hardest to round.
// With M and X integers of at most 53 bits, M odd, and u = 2Q + 1 with Q of 53 bits, take
// u = t M^-1 mod 2^54 for a small odd t, so that M u = X 2^54 + t: then X / M = u / 2^54 - t / (M
// 2^54), the midpoint between Q / 2^53 and (Q + 1) / 2^53 less a small fraction of an ulp.
TEST(ReciprocalDivision, QuotientsNextToMidpoints) {
    using u128 = unsigned __int128;
    constexpr uint64_t kMod = uint64_t{1} << 54;
    RandomGenerator random;
    std::vector<uint64_t> odd;
    for (const double m : HardMantissas()) {
        const auto M = static_cast<uint64_t>(std::ldexp(m, 52));
        if (M % 2 == 1) odd.push_back(M);
    }
    while (odd.size() < 600)
        odd.push_back((uint64_t{1} << 52) |
                      (static_cast<uint64_t>(random.NextReal() * 0x1p52) | 1));
    Divisions cases;
    for (const uint64_t M : odd) {
        uint64_t inverse = M;  // Newton's iteration doubles the correct low bits: 3, 6, ..., 96
        for (int k = 0; k < 5; ++k) inverse *= 2 - M * inverse;
        for (const int64_t t : {1, -1, 3, -3, 5, -5, 7, -7}) {
            const uint64_t u = (static_cast<uint64_t>(t) * inverse) % kMod;
            if (u < kMod / 2) continue;  // Q would have fewer than 53 bits
            const u128 product = static_cast<u128>(M) * u -
                                 static_cast<u128>(static_cast<__int128>(t));
            ASSERT_EQ(product % kMod, 0u);
            const auto X = static_cast<uint64_t>(product / kMod);
            // Scaled apart to sizes within the bounds; the quotient's nearness scales with them.
            const int xExponent = random.NextInt(1800) - 900, mExponent = random.NextInt(120) - 112;
            const double x = std::ldexp(static_cast<double>(X), xExponent);
            const double m = std::ldexp(static_cast<double>(M), mExponent);
            for (const double near : {x, std::nextafter(x, 0.0), std::nextafter(x, 2 * x)})
                if (InBounds(near, m)) {
                    cases.Add(near, m);
                    cases.Add(-near, m);
                }
        }
    }
    EXPECT_GT(cases.x.size(), 4000u) << "too few cases made";
    ExpectTheQuotientsAtEveryFusingTarget(cases);
}

TEST(ReciprocalDivision, ZerosKeepTheirSign) {
    Divisions cases;
    for (const double m : HardDivisors()) {
        cases.Add(0.0, m);
        cases.Add(-0.0, m);
    }
    ExpectTheQuotientsAtEveryFusingTarget(cases);
}

}  // namespace
}  // namespace orvane::potential_detail
#endif  // HWY_ONCE
