// SPDX-License-Identifier: GPL-3.0-or-later
// Four doubles side by side for the fast field's vectorised loops. Their arithmetic is the scalar
// arithmetic lane by lane, rounded alike.
#pragma once

#include <cstdint>

namespace orvane::potential_detail {

constexpr unsigned kFourLanes = 4;
typedef double Four __attribute__((vector_size(kFourLanes * sizeof(double))));

/// The accelerations take the bodies this many at a time; the arrays are padded to a whole number.
constexpr uint32_t kBlock = 2 * kFourLanes;

}  // namespace orvane::potential_detail
