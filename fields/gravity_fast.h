// SPDX-License-Identifier: GPL-3.0-or-later
// The gravity rule column by column in closed form on the board's words, on two lanes of columns.
// It gives exactly the plain rule's layers and counters.
#pragma once

#include "orvane.h"
#include "two_lanes.h"

namespace orvane {

class CovGravityFast : public COrvane {
public:
    explicit CovGravityFast(int threads = DefaultThreads()) : lanes_(threads) {}

    StepCounts Step(Board& board, const StepCounts& last, const StepContext& context) override;

private:
    TwoLanes lanes_;
};

}  // namespace orvane
