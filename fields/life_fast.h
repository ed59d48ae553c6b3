// SPDX-License-Identifier: GPL-3.0-or-later
// Conway's Life on a torus, computed 64 cells at a time on the board's own words, in place, on two
// lanes of columns. It gives exactly the plain rule's layers and counters.
#pragma once

#include <cstdint>
#include <vector>

#include "orvane.h"
#include "two_lanes.h"

namespace orvane {

class CovLifeFast : public COrvane {
public:
    explicit CovLifeFast(int threads = DefaultThreads()) : lanes_(threads) {}

    StepCounts Step(Board& board, const StepCounts& last, const StepContext& context) override;

private:
    TwoLanes lanes_;
    // Per lane: the triples (live cells among a cell and its vertical neighbours, as two-bit
    // numbers, lo words then hi words) of three consecutive columns in a ring, those of the
    // lane's two edges, and the column being stepped.
    std::vector<uint64_t> scratch_[2];
};

}  // namespace orvane
