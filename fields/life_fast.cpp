// SPDX-License-Identifier: GPL-3.0-or-later
// The bit-packed Life rule (see life_fast.h). For the rules read by the block count (Conway's and
// the other outer-totalistic Moore rules) each column gets the count of live cells among itself and
// its two vertical neighbours as a two-bit number per row (a "triple"); a cell's count over its 3
// by 3 block is the sum of the triples of its own and the two neighbouring columns, and the rule
// reads the cell's next state from that block count and the cell's state (Conway's: it lives on
// when the count is 3, or 4 with the cell alive). For the others each column gets its rows above,
// at and below each row, and the rule reads the block's nine cells from those of three columns.
// The rows above and below a word are the word shifted by one bit with the neighbouring word's
// edge bit carried in; a column's first and last rows take theirs from the column's other end,
// round the torus. The board is stepped in place, as it is kept, one bit per cell: each column's
// planes are taken before it is overwritten, and the columns beside each chunk, which other chunks
// overwrite, before any chunk begins. The kernels run at the widest instruction-set target the
// processor has (see kernel_level.h); all give the same bits.
#include "life_fast.h"

#include <algorithm>

namespace orvane {

namespace {

// A chunk is at least this many words of the board, some microseconds of work, and each thread
// has about kItemsPerThread of them (each chunk also takes the two columns beside it); a board
// of fewer words is one chunk, stepped by the caller alone.
constexpr int64_t kChunkWords = 2048;
// Each chunk keeps five columns of planes, two or three columns of words each; chunks of at least
// eight columns per plane keep the whole scratch within five-eighths of a layer, which the board's
// memory check allows for.
constexpr int32_t kLeastChunkColumnsPerPlane = 8;

}  // namespace

StepCounts CovLifeFast::Step(Board& board, const StepCounts&, const StepContext&) {
    const int32_t columns = board.ColCount;
    const int32_t rows = board.RowCount;
    TBoolField& Cells = board.Cells;
    StepCounts k;
    if (columns <= 0 || rows <= 0) return k;
    if (states_ > 2) SetBoardStates(board, states_);

    const int32_t words = Cells.WordsPerColumn();
    const size_t w = static_cast<size_t>(words);
    // One thread takes the board as one chunk, which has the fewest columns of scratch to fill.
    const int32_t threads = workers_.Threads();
    const int32_t planes = LifeColumnPlanes(program_);
    const size_t slot = static_cast<size_t>(planes) * w;
    const int32_t chunks =
        threads < 2
            ? 1
            : ChunksOf(int64_t{columns} * words, kChunkWords,
                       std::max(1, std::min(kItemsPerThread * threads,
                                            columns / (kLeastChunkColumnsPerPlane * planes))));
    // Under Generations each chunk keeps a column's cells before its step, beside its planes.
    const size_t kept = states_ > 2 ? w : 0;
    scratch_.resize((5 * slot + kept) * static_cast<size_t>(chunks));
    chunks_.resize(static_cast<size_t>(chunks));
    // Columns -1 and `columns` wrap round the torus; 64-bit, since columns may be near 2^31.
    auto wrap = [&](int64_t c) { return static_cast<int32_t>((c + columns) % columns); };
    for (int32_t i = 0; i < chunks; ++i) {
        uint64_t* own = scratch_.data() + (5 * slot + kept) * static_cast<size_t>(i);
        LifeChunk& chunk = chunks_[static_cast<size_t>(i)];
        chunk = {Cells.ColumnWords(0),
                 words,
                 rows,
                 Cells.LastWordMask(),
                 PartStart(i, chunks, columns),
                 PartStart(i + 1, chunks, columns),
                 own,
                 own + 3 * slot,
                 &program_,
                 {0, 0, 0}};
        chunk.agePlanes = states_ > 2 ? static_cast<int32_t>(board.Ages.size()) : 0;
        for (int32_t p = 0; p < chunk.agePlanes; ++p)
            chunk.ages[p] = board.Ages[static_cast<size_t>(p)].ColumnWords(0);
        chunk.lastAge = static_cast<uint64_t>(std::max(0, board.States - 2));
        chunk.before = kept != 0 ? own + 5 * slot : nullptr;
        // Before any column is overwritten: the planes of the columns beside the chunk. They are
        // two columns of every chunk's hundreds, taken here rather than by a pass of their own.
        uint64_t* edge = own + 3 * slot;
        LifeColumnSummary(program_, Cells.ColumnWords(wrap(int64_t{chunk.begin} - 1)), words, rows,
                          edge);
        LifeColumnSummary(program_, Cells.ColumnWords(wrap(chunk.end)), words, rows, edge + slot);
    }
    auto sweep = [&](int32_t i) { LifeSweepChunk(chunks_[static_cast<size_t>(i)]); };
    workers_.ForEach(chunks, sweep);

    int64_t counts[3] = {0, 0, 0};
    for (const LifeChunk& chunk : chunks_)
        for (int i = 0; i < 3; ++i) counts[i] += chunk.counts[i];
    k.Population = static_cast<int32_t>(counts[0]);
    k.Births = static_cast<int32_t>(counts[1]);
    k.Deaths = static_cast<int32_t>(counts[2]);
    return k;
}

}  // namespace orvane
