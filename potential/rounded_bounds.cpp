// SPDX-License-Identifier: GPL-3.0-or-later
// Exact thresholds of the ten-decimal rounding's comparisons (see rounded_bounds.h).
#include "rounded_bounds.h"

#include <bit>
#include <cstdint>
#include <limits>

#include "rounding.h"

namespace orvane::potential_detail {

namespace {

// Doubles in ascending order as unsigned integers: negatives reversed below the positives.
uint64_t OrderKey(double x) {
    const uint64_t bits = std::bit_cast<uint64_t>(x);
    return (bits >> 63) != 0 ? ~bits : bits | (uint64_t{1} << 63);
}
double FromOrderKey(uint64_t key) {
    return std::bit_cast<double>((key >> 63) != 0 ? key & ~(uint64_t{1} << 63) : ~key);
}

// The least double from which the test holds; it fails at -infinity and holds at +infinity.
template <class Test>
double FirstHolding(Test holds) {
    uint64_t lo = OrderKey(-std::numeric_limits<double>::infinity());  // fails
    uint64_t hi = OrderKey(std::numeric_limits<double>::infinity());   // holds
    while (hi - lo > 1) {
        const uint64_t mid = lo + (hi - lo) / 2;
        if (holds(FromOrderKey(mid)))
            hi = mid;
        else
            lo = mid;
    }
    return FromOrderKey(hi);
}

RoundedBound BoundOf(double c) {
    return {FirstHolding([c](double x) { return Rounded(x) >= c; }),
            FirstHolding([c](double x) { return Rounded(x) > c; })};
}

}  // namespace

const RoundedBounds& RoundedAt() {
    static const RoundedBounds bounds{BoundOf(-1), BoundOf(0), BoundOf(1)};
    return bounds;
}

}  // namespace orvane::potential_detail
