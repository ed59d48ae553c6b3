// Conway's Life on a torus, computed 64 cells at a time on a bit-packed copy of the board, on two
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
    // The board before the step, one bit per cell, column by column with a stride of words + 2:
    // word 0 of a column holds the column's bottom cell in its top bit (the row above row 0 on the
    // torus), words 1 .. words hold rows 0, 1, ... from the lowest bit up with the bits past the last
    // row zero, and the last word is zero. Rebuilt from Cells at every step, since anything may have
    // drawn on the board in between.
    std::vector<uint64_t> packed_;
    // Per lane: the triples (live cells among a cell and its vertical neighbours, as two-bit
    // numbers, lo words then hi words) of three consecutive columns in a ring, then the column
    // being stepped before it is unpacked into Cells.
    std::vector<uint64_t> scratch_[2];
};

}  // namespace orvane
