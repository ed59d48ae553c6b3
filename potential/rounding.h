// SPDX-License-Identifier: GPL-3.0-or-later
// Small numeric helpers shared by the potential field's sources: the ten-decimal rounding applied
// before every comparison of positions, the pair force's soft core, and the range-checked
// conversions to 32-bit cells.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/numtext.h"

namespace orvane::potential_detail {

/// The ten-decimal rounding; beyond its range (|x| >= ~9.22e8) it hands x back unchanged, which
/// still orders such a value correctly against the small bounds it is compared with.
inline double Rounded(double x) { return SimpleRoundTo(x); }

/// Below this squared separation the inverse-square law gives way to a force that grows linearly
/// with the separation, so neighbours and coincident bodies never see an unbounded pull.
constexpr double kSoftCoreR2 = 0.9999;

/// Splits a coordinate into a cell and the remainder, truncating toward zero. A coordinate outside
/// the 32-bit range keeps the nearest representable cell and carries the rest in the offset, so
/// that cell + offset still names the coordinate; a NaN lands in cell 0.
inline void SplitTruncated(double c, int32_t& cell, double& offset) {
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    const double whole = std::trunc(c);
    if (whole >= lo && whole <= hi) {
        cell = static_cast<int32_t>(whole);
    } else if (whole < lo) {
        cell = std::numeric_limits<int32_t>::min();
    } else if (whole > hi) {
        cell = std::numeric_limits<int32_t>::max();
    } else {
        cell = 0;
    }
    offset = c - cell;
}

}  // namespace orvane::potential_detail
