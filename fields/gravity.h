// SPDX-License-Identifier: GPL-3.0-or-later
// The gravity rule: each cell acts on the one above it as OR and AND, bottom row first, so occupied
// cells fall one row per step and pass from the bottom row to the top.
#pragma once

#include "field_rule.h"

namespace orvane {

/// The plain gravity rule, pair by pair in place; the reference for any faster version.
class CovGravity : public COrvane {
public:
    StepCounts Step(Board& board, const StepCounts& last, const StepContext& context) override;
};

}  // namespace orvane
