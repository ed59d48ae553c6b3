// The bit-packed Life rule (see life_fast.h). Each column gets the count of live cells among
// itself and its two vertical neighbours as a two-bit number per row (a "triple"); a cell's count
// over its 3 by 3 block is the sum of the triples of its own and the two neighbouring columns, and
// the cell lives on when that block count is 3, or 4 with the cell alive (the rule's 3, or 2 or 3
// neighbours). The rows above and below a word are the word shifted by one bit with the
// neighbouring word's edge bit carried in; the guard words and the fix-up of a column's last word
// wrap them round the torus. The board is stepped in place, as it is kept, one bit per cell: each
// column's triples are taken before it is overwritten, and the columns beside a lane's own, which
// the other lane overwrites, before either lane begins. The kernels run with SSE2, AVX2 or AVX-512,
// whichever the processor has; all give the same bits.
#include "life_fast.h"

#include <algorithm>

namespace orvane {

namespace {

// 64-bit: a column may have up to 2^31 - 1 rows.
int32_t WordsPerColumn(int32_t rows) { return static_cast<int32_t>((int64_t{rows} + 63) / 64); }

// --- The rule on packed words.

// Row r - 1 and row r + 1 of word k, the neighbouring words carrying the edge bits.
inline uint64_t Above(const uint64_t* w, int32_t k) { return (w[k] << 1) | (w[k - 1] >> 63); }
inline uint64_t Below(const uint64_t* w, int32_t k) { return (w[k] >> 1) | (w[k + 1] << 63); }

inline void Triple(uint64_t up, uint64_t mid, uint64_t down, uint64_t& lo, uint64_t& hi) {
    lo = up ^ mid ^ down;
    hi = (up & mid) | (down & (up ^ mid));
}

// The triples of a packed column: lo and hi words, `words` each. In the last word the row below
// the last row is row 0.
inline void ColumnTriples(const uint64_t* column, int32_t rows, uint64_t* lo, uint64_t* hi) {
    const int32_t last = WordsPerColumn(rows) - 1;
    for (int32_t k = 0; k < last; ++k) Triple(Above(column, k), column[k], Below(column, k), lo[k], hi[k]);
    const uint64_t belowLast = Below(column, last) | (column[0] & 1) << ((rows - 1) & 63);
    Triple(Above(column, last), column[last], belowLast, lo[last], hi[last]);
}

// Block count bits 0 to 2 (9 reads as 1 and 8 as 0, neither of which lives) from three triples;
// alive next on a count of 3, or of 4 on a live cell. Bits past the last row are dropped.
inline void NextWords(const uint64_t* aLo, const uint64_t* aHi, const uint64_t* bLo,
                      const uint64_t* bHi, const uint64_t* cLo, const uint64_t* cHi,
                      const uint64_t* alive, int32_t rows, uint64_t* next) {
    const int32_t words = WordsPerColumn(rows);
    for (int32_t k = 0; k < words; ++k) {
        const uint64_t s0 = aLo[k] ^ bLo[k] ^ cLo[k];
        const uint64_t carry = (aLo[k] & bLo[k]) | (cLo[k] & (aLo[k] ^ bLo[k]));
        const uint64_t x = aHi[k] ^ bHi[k];
        const uint64_t y = cHi[k] ^ carry;
        const uint64_t s1 = x ^ y;
        const uint64_t s2 = (aHi[k] & bHi[k]) ^ (cHi[k] & carry) ^ (x & y);
        next[k] = (~s2 & s1 & s0) | (s2 & ~s1 & ~s0 & alive[k]);
    }
    const int lastBit = (rows - 1) & 63;
    if (lastBit != 63) next[words - 1] &= (uint64_t{1} << (lastBit + 1)) - 1;
}

inline void CountWords(const uint64_t* next, const uint64_t* alive, int32_t words,
                       int64_t counts[3]) {
    int64_t p = 0, b = 0, d = 0;
    for (int32_t k = 0; k < words; ++k) {
        p += __builtin_popcountll(next[k]);
        b += __builtin_popcountll(next[k] & ~alive[k]);
        d += __builtin_popcountll(alive[k] & ~next[k]);
    }
    counts[0] += p;
    counts[1] += b;
    counts[2] += d;
}

// The column kernels at three instruction-set levels: the same inline code compiled for each, so
// every level gives the same bits.
struct Kernels {
    void (*triples)(const uint64_t* column, int32_t rows, uint64_t* lo, uint64_t* hi);
    void (*next)(const uint64_t* const lo[3], const uint64_t* const hi[3], const uint64_t* alive,
                 int32_t rows, uint64_t* next, int64_t counts[3]);
};

#define ORVANE_LIFE_KERNELS(suffix, target)                                                       \
    target void Triples##suffix(const uint64_t* column, int32_t rows, uint64_t* lo, uint64_t* hi) { \
        ColumnTriples(column, rows, lo, hi);                                                      \
    }                                                                                             \
    target void Next##suffix(const uint64_t* const lo[3], const uint64_t* const hi[3],            \
                             const uint64_t* alive, int32_t rows, uint64_t* next,                 \
                             int64_t counts[3]) {                                                 \
        NextWords(lo[0], hi[0], lo[1], hi[1], lo[2], hi[2], alive, rows, next);                   \
        CountWords(next, alive, WordsPerColumn(rows), counts);                                    \
    }

ORVANE_LIFE_KERNELS(Sse2, )
ORVANE_LIFE_KERNELS(Avx2, __attribute__((target("avx2,popcnt"))))
ORVANE_LIFE_KERNELS(Avx512, __attribute__((target("avx512f,avx512bw,avx512vl,popcnt"))))
#undef ORVANE_LIFE_KERNELS

const Kernels& ChosenKernels() {
    static const Kernels sse2{TriplesSse2, NextSse2};
    static const Kernels avx2{TriplesAvx2, NextAvx2};
    static const Kernels avx512{TriplesAvx512, NextAvx512};
    static const Kernels& chosen = __builtin_cpu_supports("avx512f") &&
                                           __builtin_cpu_supports("avx512bw") &&
                                           __builtin_cpu_supports("avx512vl")
                                       ? avx512
                                   : __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt")
                                       ? avx2
                                       : sse2;
    return chosen;
}

// A column with its guard words, as the triples read it: word 0 holds the column's last row in its
// top bit (the row above row 0 on the torus), then the column's words, then a zero word.
void Guarded(const TBoolField& layer, int32_t column, uint64_t* out) {
    const int32_t words = layer.WordsPerColumn();
    const uint64_t* src = layer.ColumnWords(column);
    const int32_t last = layer.Rows() - 1;
    out[0] = ((src[last / 64] >> (last % 64)) & 1) << 63;
    std::copy_n(src, words, out + 1);
    out[words + 1] = 0;
}

}  // namespace

StepCounts CovLifeFast::Step(Board& board, const StepCounts&, const StepContext&) {
    const int32_t columns = board.ColCount;
    const int32_t rows = board.RowCount;
    TBoolField& Cells = board.Cells;
    StepCounts k;
    if (columns <= 0 || rows <= 0) return k;

    const Kernels& kernels = ChosenKernels();
    const int32_t words = WordsPerColumn(rows);
    const size_t w = static_cast<size_t>(words);
    // Per lane: the triples of three columns in a ring (lo then hi words), the next column, a
    // guarded copy of the column whose triples are taken, and the triples of the two columns on
    // the lane's edges, which the other lane overwrites.
    for (int lane = 0; lane < 2; ++lane)
        if (LaneStart(lane, columns) < LaneStart(lane + 1, columns)) scratch_[lane].resize(12 * w + 2);
    // Columns -1 and `columns` wrap round the torus; 64-bit, since columns may be near 2^31.
    auto wrap = [&](int64_t c) { return static_cast<int32_t>((c + columns) % columns); };

    // Before any column is overwritten, each lane takes the triples of the columns beside its own.
    auto edges = [&](int lane) {
        const int32_t begin = LaneStart(lane, columns), end = LaneStart(lane + 1, columns);
        if (begin == end) return;
        uint64_t* scratch = scratch_[lane].data();
        uint64_t* guarded = scratch + 7 * w;
        uint64_t* edge = guarded + w + 2;
        Guarded(Cells, wrap(int64_t{begin} - 1), guarded);
        kernels.triples(guarded + 1, rows, edge, edge + w);
        Guarded(Cells, wrap(end), guarded);
        kernels.triples(guarded + 1, rows, edge + 2 * w, edge + 3 * w);
    };
    lanes_.Run(edges);

    int64_t counts[2][3] = {{0, 0, 0}, {0, 0, 0}};
    auto step = [&](int lane) {
        const int32_t begin = LaneStart(lane, columns), end = LaneStart(lane + 1, columns);
        if (begin == end) return;
        uint64_t* scratch = scratch_[lane].data();
        uint64_t* next = scratch + 6 * w;
        uint64_t* guarded = scratch + 7 * w;
        uint64_t* edge = guarded + w + 2;
        // Column c (from begin - 1 on) keeps its triples in ring slot (c + 1) mod 3; the lane's
        // edges come from the triples taken before.
        auto lo = [&](int64_t c) {
            if (c == int64_t{begin} - 1) return edge;
            if (c == end) return edge + 2 * w;
            return scratch + 2 * static_cast<size_t>((c + 1) % 3) * w;
        };
        auto hi = [&](int64_t c) { return lo(c) + w; };
        for (int32_t c = begin; c < end; ++c) {
            // The next column's triples from its cells before the step, while they still are.
            if (c + 1 < end) {
                Guarded(Cells, c + 1, guarded);
                kernels.triples(guarded + 1, rows, lo(c + 1), hi(c + 1));
            }
            if (c == begin) {
                Guarded(Cells, c, guarded);
                kernels.triples(guarded + 1, rows, lo(c), hi(c));
            }
            const uint64_t* const l[3] = {lo(int64_t{c} - 1), lo(c), lo(int64_t{c} + 1)};
            const uint64_t* const h[3] = {hi(int64_t{c} - 1), hi(c), hi(int64_t{c} + 1)};
            uint64_t* column = Cells.ColumnWords(c);
            kernels.next(l, h, column, rows, next, counts[lane]);
            std::copy_n(next, words, column);
        }
    };
    lanes_.Run(step);

    k.Population = static_cast<int32_t>(counts[0][0] + counts[1][0]);
    k.Births = static_cast<int32_t>(counts[0][1] + counts[1][1]);
    k.Deaths = static_cast<int32_t>(counts[0][2] + counts[1][2]);
    return k;
}

}  // namespace orvane
