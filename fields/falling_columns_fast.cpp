// SPDX-License-Identifier: GPL-3.0-or-later
// The Gravity rule's fast form, the falling columns, in closed form (see falling_columns_fast.h).
//
// The plain sweep handles the pairs (p, p - 1) from the bottom up and then the pair (0, bottom). A
// pair changes only when its lower cell p is empty and its upper cell occupied; then the occupied
// cell moves down and leaves the empty cell at p - 1 for the next pair. So an empty cell climbs
// through the run of occupied cells above it: every run of occupied cells with an empty cell below
// it falls one row, and only the run resting on the bottom row stays. Cell r < b of the column,
// where rows b .. bottom are that resting run, thus takes the value of cell r - 1, and row 0
// empties. The last pair then sees row 0 empty (unless the column was full, which nothing changes)
// and moves the bottom cell, if occupied, to the top.
#include "falling_columns_fast.h"

#include "cell_kernels.h"

namespace orvane {

namespace {

// A chunk is at least this many words, a few microseconds of work, and each thread has about
// kItemsPerThread of them; a board of fewer words is one chunk, stepped by the caller alone.
constexpr int64_t kChunkWords = 4096;

}  // namespace

StepCounts CovFallingColumnsFast::Step(Board& board, const StepCounts&, const StepContext&) {
    const int32_t columns = board.ColCount;
    const int32_t rows = board.RowCount;
    TBoolField& Cells = board.Cells;
    StepCounts k;
    if (columns <= 0 || rows <= 0) return k;

    const int32_t words = Cells.WordsPerColumn();
    const int32_t chunks = ChunksOf(int64_t{columns} * words, kChunkWords,
                                    std::min(kItemsPerThread * workers_.Threads(), columns));
    population_.assign(static_cast<size_t>(chunks), 0);
    auto fall = [&](int32_t i) {
        population_[static_cast<size_t>(i)] = GravityFallColumns(Cells.ColumnWords(0), words, rows,
                                                                 PartStart(i, chunks, columns),
                                                                 PartStart(i + 1, chunks, columns));
    };
    workers_.ForEach(chunks, fall);
    int64_t population = 0;
    for (const int64_t p : population_) population += p;
    k.Population = static_cast<int32_t>(population);
    return k;
}

}  // namespace orvane
