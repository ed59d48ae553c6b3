// SPDX-License-Identifier: GPL-3.0-or-later
// The ten-decimal rounding's comparisons as threshold comparisons: each threshold is the first
// double from which the rounded comparison holds, and both ways answer alike for doubles of every
// size, near the thresholds, beyond the rounding's range, infinite and NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/random.h"
#include "potential/contact_math.h"

namespace orvane::potential_detail {
namespace {

TEST(RoundedBounds, EachThresholdIsTheFirstDoubleTheComparisonHoldsFrom) {
    const RoundedBounds& at = RoundedAt();
    const struct {
        double c;
        RoundedBound bound;
    } cases[] = {{-1, at.minusOne}, {0, at.zero}, {1, at.one}};
    for (const auto& k : cases) {
        const double before = std::nextafter(k.bound.atLeast, -INFINITY);
        EXPECT_TRUE(Rounded(k.bound.atLeast) >= k.c) << k.c;
        EXPECT_FALSE(Rounded(before) >= k.c) << k.c;
        const double beforeAbove = std::nextafter(k.bound.above, -INFINITY);
        EXPECT_TRUE(Rounded(k.bound.above) > k.c) << k.c;
        EXPECT_FALSE(Rounded(beforeAbove) > k.c) << k.c;
        // Each lies within two of the rounding's steps of the constant (truncation toward zero
        // makes the step below zero one and a half).
        EXPECT_NEAR(k.bound.atLeast, k.c, 2e-10);
        EXPECT_NEAR(k.bound.above, k.c, 2e-10);
    }
}

// Doubles to try: around each threshold, of every magnitude and sign, and the special values.
std::vector<double> Samples() {
    std::vector<double> xs = {0.0,
                              -0.0,
                              INFINITY,
                              -INFINITY,
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::denorm_min(),
                              9.2233720368547758e8,
                              -9.2233720368547758e8,
                              1e9,
                              -1e9};
    const RoundedBounds& at = RoundedAt();
    for (const RoundedBound& b : {at.minusOne, at.zero, at.one}) {
        for (double t : {b.atLeast, b.above}) {
            double down = t, up = t;
            for (int k = 0; k < 64; ++k) {
                xs.push_back(down);
                xs.push_back(up);
                down = std::nextafter(down, -INFINITY);
                up = std::nextafter(up, INFINITY);
            }
        }
    }
    RandomGenerator random;
    for (int k = 0; k < 200000; ++k) {
        const double magnitude = std::pow(10.0, -14 + 26 * random.NextReal());
        const double x = (random.NextReal() < 0.5 ? -1 : 1) * magnitude;
        xs.push_back(x);
        xs.push_back(1 + x * 1e-6);
        xs.push_back(-1 + x * 1e-6);
    }
    return xs;
}

TEST(RoundedBounds, ThresholdTestsAnswerAsTheRoundedOnes) {
    const BoundTests fast;
    for (double x : Samples()) {
        ASSERT_EQ(fast.AtLeastZero(x), RoundedTests::AtLeastZero(x)) << x;
        ASSERT_EQ(fast.BelowZero(x), RoundedTests::BelowZero(x)) << x;
        ASSERT_EQ(fast.AboveZero(x), RoundedTests::AboveZero(x)) << x;
        ASSERT_EQ(fast.AtLeastOne(x), RoundedTests::AtLeastOne(x)) << x;
        ASSERT_EQ(fast.WithinOne(x), RoundedTests::WithinOne(x)) << x;
        ASSERT_EQ(fast.OneOrMore(x), RoundedTests::OneOrMore(x)) << x;
        ASSERT_EQ(fast.BelowOne(x), RoundedTests::BelowOne(x)) << x;
    }
}

}  // namespace
}  // namespace orvane::potential_detail
