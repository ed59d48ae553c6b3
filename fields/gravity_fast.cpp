// SPDX-License-Identifier: GPL-3.0-or-later
// The gravity rule in closed form (see gravity_fast.h).
//
// The plain sweep handles the pairs (p, p - 1) from the bottom up and then the pair (0, bottom). A
// pair changes only when its lower cell p is empty and its upper cell occupied; then the occupied
// cell moves down and leaves the empty cell at p - 1 for the next pair. So an empty cell climbs
// through the run of occupied cells above it: every run of occupied cells with an empty cell below
// it falls one row, and only the run resting on the bottom row stays. Cell r < b of the column,
// where rows b .. bottom are that resting run, thus takes the value of cell r - 1, and row 0 empties.
// The last pair then sees row 0 empty (unless the column was full, which nothing changes) and moves
// the bottom cell, if occupied, to the top.
#include "gravity_fast.h"

#include "cell_kernels.h"

namespace orvane {

StepCounts CovGravityFast::Step(Board& board, const StepCounts&, const StepContext&) {
    const int32_t columns = board.ColCount;
    const int32_t rows = board.RowCount;
    TBoolField& Cells = board.Cells;
    StepCounts k;
    if (columns <= 0 || rows <= 0) return k;

    const int32_t words = Cells.WordsPerColumn();
    int64_t population[2] = {0, 0};
    auto fall = [&](int lane) {
        population[lane] = GravityFallColumns(Cells.ColumnWords(0), words, rows, LaneStart(lane, columns),
                                        LaneStart(lane + 1, columns));
    };
    lanes_.Run(fall);
    k.Population = static_cast<int32_t>(population[0] + population[1]);
    return k;
}

}  // namespace orvane
