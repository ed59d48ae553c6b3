// SPDX-License-Identifier: GPL-3.0-or-later
// The ten-decimal rounding's comparisons with -1, 0 and 1 as plain comparisons of the unrounded
// value: the rounding never decreases as its argument grows (beyond its range it hands the
// argument back), so each such comparison holds exactly from one double on.
#pragma once

namespace orvane::potential_detail {

/// For one constant c: Rounded(x) >= c exactly when x >= atLeast, and Rounded(x) > c exactly when
/// x >= above. The negations follow for every x but a NaN, which fails every comparison either way,
/// so Rounded(x) < c is x < atLeast and Rounded(x) <= c is x < above.
struct RoundedBound {
    double atLeast;
    double above;
};

struct RoundedBounds {
    RoundedBound minusOne;
    RoundedBound zero;
    RoundedBound one;
};

/// Found once, by bisection over the doubles with SimpleRoundTo itself.
const RoundedBounds& RoundedAt();

}  // namespace orvane::potential_detail
