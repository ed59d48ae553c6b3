// SPDX-License-Identifier: GPL-3.0-or-later
// The bit-packed Life rule (see life_fast.h). Each column gets the count of live cells among
// itself and its two vertical neighbours as a two-bit number per row (a "triple"); a cell's count
// over its 3 by 3 block is the sum of the triples of its own and the two neighbouring columns, and
// the cell lives on when that block count is 3, or 4 with the cell alive (the rule's 3, or 2 or 3
// neighbours). The rows above and below a word are the word shifted by one bit with the
// neighbouring word's edge bit carried in; a column's first and last rows take theirs from the
// column's other end, round the torus. The board is stepped in place, as it is kept, one bit per
// cell: each column's triples are taken before it is overwritten, and the columns beside a lane's
// own, which the other lane overwrites, before either lane begins. The kernels run at the widest
// instruction-set target the processor has (see kernel_level.h); all give the same bits.
#include "life_fast.h"

#include <atomic>

#include "cell_kernels.h"

namespace orvane {

StepCounts CovLifeFast::Step(Board& board, const StepCounts&, const StepContext&) {
    const int32_t columns = board.ColCount;
    const int32_t rows = board.RowCount;
    TBoolField& Cells = board.Cells;
    StepCounts k;
    if (columns <= 0 || rows <= 0) return k;

    const int32_t words = Cells.WordsPerColumn();
    const size_t w = static_cast<size_t>(words);
    LifeLane lanes[2];
    for (int l = 0; l < 2; ++l) {
        lanes[l] = {Cells.ColumnWords(0), words, rows, Cells.LastWordMask(), LaneStart(l, columns),
                    LaneStart(l + 1, columns), nullptr, nullptr, {0, 0, 0}};
        if (lanes[l].begin == lanes[l].end) continue;
        // The ring of three columns' triples, the two edges' triples.
        scratch_[l].resize(10 * w);
        lanes[l].ring = scratch_[l].data();
        lanes[l].edges = scratch_[l].data() + 6 * w;
    }
    // Columns -1 and `columns` wrap round the torus; 64-bit, since columns may be near 2^31.
    auto wrap = [&](int64_t c) { return static_cast<int32_t>((c + columns) % columns); };

    // Before any column is overwritten, each lane takes the triples of the columns beside its own.
    auto edges = [&](int l) {
        LifeLane& lane = lanes[l];
        if (lane.begin == lane.end) return;
        uint64_t* edge = scratch_[l].data() + 6 * w;
        LifeColumnTriples(Cells.ColumnWords(wrap(int64_t{lane.begin} - 1)), words, rows, edge, edge + w);
        LifeColumnTriples(Cells.ColumnWords(wrap(lane.end)), words, rows, edge + 2 * w, edge + 3 * w);
    };
    auto sweep = [&](int l) {
        if (lanes[l].begin < lanes[l].end) LifeSweepLane(lanes[l]);
    };
    if (lanes_.Threads() < 2) {
        // One after the other: every edge is taken before the first lane writes.
        lanes_.Run(edges);
        lanes_.Run(sweep);
    } else {
        // Side by side, meeting once the edges are taken: one hand-over to the helper per step.
        const int active = (lanes[0].begin < lanes[0].end) + (lanes[1].begin < lanes[1].end);
        std::atomic<int> edgesTaken{0};
        auto both = [&](int l) {
            if (lanes[l].begin == lanes[l].end) return;
            edges(l);
            edgesTaken.fetch_add(1, std::memory_order_acq_rel);
            while (edgesTaken.load(std::memory_order_acquire) < active) {
#if defined(__x86_64__) || defined(__i386__)
                __builtin_ia32_pause();
#endif
            }
            sweep(l);
        };
        lanes_.Run(both);
    }

    k.Population = static_cast<int32_t>(lanes[0].counts[0] + lanes[1].counts[0]);
    k.Births = static_cast<int32_t>(lanes[0].counts[1] + lanes[1].counts[1]);
    k.Deaths = static_cast<int32_t>(lanes[0].counts[2] + lanes[1].counts[2]);
    return k;
}

}  // namespace orvane
