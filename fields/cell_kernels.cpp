// SPDX-License-Identifier: GPL-3.0-or-later
// The cell rules' column kernels (see cell_kernels.h), written once with Highway's portable
// vectors: foreach_target.h compiles this file once for every target of the processor family, and
// each exported call runs the chosen target's copy. The words' arithmetic is exact, so every target
// gives the same bits; the baseline target (SCALAR or EMU128, the one for processors without SSSE3)
// takes the words one at a time, as vectors emulated there gain nothing. The Life rules read from
// three columns' rows rather than their counts are in life_counts_kernels-inl.h and
// life_shapes_kernels-inl.h, parts of this file.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "fields/cell_kernels.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep
#include <hwy/highway.h>

#include <hwy/aligned_allocator.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "fields/cell_kernels.h"
#include "fields/kernel_level.h"

HWY_BEFORE_NAMESPACE();
namespace orvane {
namespace HWY_NAMESPACE {
namespace {

namespace hn = hwy::HWY_NAMESPACE;
using D = hn::ScalableTag<uint64_t>;
using V = hn::Vec<D>;

#define ORVANE_WORD_AT_A_TIME (HWY_TARGET == HWY_EMU128 || HWY_TARGET == HWY_SCALAR)

// --- Counting the bits of vectors of words.
#if !ORVANE_WORD_AT_A_TIME

// Each lane's number of set bits: with AVX-512's popcount where the target has it, else through a
// table of the nibbles' counts, summed per word.
HWY_INLINE V WordCounts(V v) {
#if HWY_TARGET == HWY_AVX3_DL
    return hn::PopulationCount(v);
#else
    const D d;
    const hn::Repartition<uint8_t, D> d8;
    alignas(16) static constexpr uint8_t kNibbles[16] = {0, 1, 1, 2, 1, 2, 2, 3,
                                                         1, 2, 2, 3, 2, 3, 3, 4};
    const auto nibbles = hn::LoadDup128(d8, kNibbles);
    const auto low = hn::Set(d8, 0x0F);
    const auto lo = hn::TableLookupBytes(nibbles, hn::And(hn::BitCast(d8, v), low));
    const auto hi =
        hn::TableLookupBytes(nibbles, hn::And(hn::BitCast(d8, hn::ShiftRight<4>(v)), low));
    return hn::BitCast(d, hn::SumsOf8(hn::Add(lo, hi)));
#endif
}

HWY_INLINE int64_t SumOfLanes(V v) {
    const D d;
    return static_cast<int64_t>(hn::GetLane(hn::SumOfLanes(d, v)));
}

// A column of `words` words (at least one vector's) is taken a vector at a time, the last vector
// ending at the last word, whose bits past the last row are dropped. That vector is computed
// first, from the words before any is written, and stored last; its lanes that the other vectors
// already took are left out of the counts, and get the same words again. The other vectors take
// [0, TailEnd), the last one [TailStart, words).
HWY_INLINE size_t TailStart(size_t words) { return words - hn::Lanes(D()); }
HWY_INLINE size_t TailEnd(size_t words) { return (words - 1) / hn::Lanes(D()) * hn::Lanes(D()); }
HWY_INLINE hn::Mask<D> TailCounted(size_t words) {
    return hn::Not(hn::FirstN(D(), TailEnd(words) - TailStart(words)));
}
#endif  // !ORVANE_WORD_AT_A_TIME

// --- Life

HWY_INLINE void Triple(uint64_t up, uint64_t mid, uint64_t down, uint64_t& lo, uint64_t& hi) {
    lo = up ^ mid ^ down;
    hi = (up & mid) | (down & (up ^ mid));
}

// The triples of a column, lo and hi words: row r - 1 and row r + 1 of word k are the word shifted
// by one bit with the neighbouring word's edge bit carried in; above row 0 lies the last row, and
// below the last row (whose later bits are 0) lies row 0. A plain loop, which the compiler
// vectorises for the target.
void ColumnTriples(const uint64_t* col, int32_t words, int32_t rows, uint64_t* lo, uint64_t* hi) {
    const int32_t lastBit = (rows - 1) & 63;
    const uint64_t aboveFirst = (col[words - 1] >> lastBit) & 1;
    const uint64_t belowLast = (col[0] & 1) << lastBit;
    if (words == 1) {
        Triple((col[0] << 1) | aboveFirst, col[0], (col[0] >> 1) | belowLast, lo[0], hi[0]);
        return;
    }
    Triple((col[0] << 1) | aboveFirst, col[0], (col[0] >> 1) | (col[1] << 63), lo[0], hi[0]);
    for (int32_t k = 1; k < words - 1; ++k)
        Triple((col[k] << 1) | (col[k - 1] >> 63), col[k], (col[k] >> 1) | (col[k + 1] << 63),
               lo[k], hi[k]);
    const int32_t k = words - 1;
    Triple((col[k] << 1) | (col[k - 1] >> 63), col[k], (col[k] >> 1) | belowLast, lo[k], hi[k]);
}

// The rows above, at and below each row of a column, as ColumnTriples takes them.
void ColumnRows(const uint64_t* __restrict col, int32_t words, int32_t rows,
                uint64_t* __restrict up, uint64_t* __restrict mid, uint64_t* __restrict down) {
    const int32_t lastBit = (rows - 1) & 63;
    const int32_t last = words - 1;
    const uint64_t aboveFirst = (col[last] >> lastBit) & 1;
    const uint64_t belowLast = (col[0] & 1) << lastBit;
    for (int32_t k = 1; k < last; ++k) {
        up[k] = (col[k] << 1) | (col[k - 1] >> 63);
        mid[k] = col[k];
        down[k] = (col[k] >> 1) | (col[k + 1] << 63);
    }
    up[0] = (col[0] << 1) | aboveFirst;
    if (last > 0) {
        up[last] = (col[last] << 1) | (col[last - 1] >> 63);
        down[0] = (col[0] >> 1) | (col[1] << 63);
    }
    mid[0] = col[0];
    mid[last] = col[last];
    down[last] = (col[last] >> 1) | belowLast;
}

// Block count bits 0 to 2 (9 reads as 1 and 8 as 0, neither of which lives) from three triples;
// alive next on a count of 3, or of 4 on a live cell.
inline uint64_t NextWord(uint64_t aLo, uint64_t aHi, uint64_t bLo, uint64_t bHi, uint64_t cLo,
                         uint64_t cHi, uint64_t alive) {
    const uint64_t s0 = aLo ^ bLo ^ cLo;
    const uint64_t carry = (aLo & bLo) | (cLo & (aLo ^ bLo));
    const uint64_t x = aHi ^ bHi;
    const uint64_t y = cHi ^ carry;
    const uint64_t s1 = x ^ y;
    const uint64_t s2 = (aHi & bHi) ^ (cHi & carry) ^ (x & y);
    return (~s2 & s1 & s0) | (s2 & ~s1 & ~s0 & alive);
}

#if !ORVANE_WORD_AT_A_TIME
HWY_INLINE V NextWords(V aLo, V aHi, V bLo, V bHi, V cLo, V cHi, V alive) {
    const V s0 = hn::Xor(hn::Xor(aLo, bLo), cLo);
    const V carry = hn::Or(hn::And(aLo, bLo), hn::And(cLo, hn::Xor(aLo, bLo)));
    const V x = hn::Xor(aHi, bHi);
    const V y = hn::Xor(cHi, carry);
    const V s1 = hn::Xor(x, y);
    const V s2 = hn::Xor(hn::Xor(hn::And(aHi, bHi), hn::And(cHi, carry)), hn::And(x, y));
    const V three = hn::AndNot(s2, hn::And(s1, s0));
    const V four = hn::And(hn::AndNot(hn::Or(s1, s0), s2), alive);
    return hn::Or(three, four);
}
#endif  // !ORVANE_WORD_AT_A_TIME

// The bitwise operations on a word and on a vector under one name each, so that the rules'
// evaluations below are written once for both. Names of their own: Highway's And, Or and Xor are
// found for some targets' vectors and not for others' (SVE's are built-in types).
inline uint64_t BitAnd(uint64_t a, uint64_t b) { return a & b; }
inline uint64_t BitOr(uint64_t a, uint64_t b) { return a | b; }
inline uint64_t BitXor(uint64_t a, uint64_t b) { return a ^ b; }
inline uint64_t BitNot(uint64_t a) { return ~a; }
inline uint64_t BitAndNot(uint64_t a, uint64_t b) { return ~a & b; }
inline uint64_t Splat(uint64_t, uint64_t word) { return word; }
inline uint64_t Load(uint64_t, const uint64_t* p) { return *p; }
inline void Store(uint64_t word, uint64_t* p) { *p = word; }
// Bitwise selection: each bit of yes where s has it set, of no elsewhere.
inline uint64_t Pick(uint64_t s, uint64_t no, uint64_t yes) { return no ^ (s & (no ^ yes)); }
#if !ORVANE_WORD_AT_A_TIME
HWY_INLINE V BitAnd(V a, V b) { return hn::And(a, b); }
HWY_INLINE V BitOr(V a, V b) { return hn::Or(a, b); }
HWY_INLINE V BitXor(V a, V b) { return hn::Xor(a, b); }
HWY_INLINE V BitNot(V a) { return hn::Not(a); }
HWY_INLINE V BitAndNot(V a, V b) { return hn::AndNot(a, b); }
HWY_INLINE V Splat(V, uint64_t word) { return hn::Set(D(), word); }
HWY_INLINE V Load(V, const uint64_t* p) { return hn::LoadU(D(), p); }
HWY_INLINE void Store(V v, uint64_t* p) { hn::StoreU(v, D(), p); }
HWY_INLINE V Pick(V s, V no, V yes) { return hn::Xor(no, hn::And(s, hn::Xor(no, yes))); }
#endif
// Pick, in one instruction where AVX-512's ternary logic has it (Highway's selection by vector
// elsewhere goes by whole lanes).
inline uint64_t Select(uint64_t s, uint64_t no, uint64_t yes) { return Pick(s, no, yes); }
#if !ORVANE_WORD_AT_A_TIME
HWY_INLINE V Select(V s, V no, V yes) {
#if HWY_TARGET == HWY_AVX3 || HWY_TARGET == HWY_AVX3_DL
    return hn::IfVecThenElse(s, yes, no);
#else
    return Pick(s, no, yes);
#endif
}
#endif

// The planes of a column and of its neighbours (see LifeColumnSummary), `stride` words apart, and
// the column. A rule reads word (or vector) k of them: Planes of the left column, the column's own
// and the right one's, each plane p at p * stride.
struct ColumnStep {
    const uint64_t* __restrict left;
    const uint64_t* __restrict own;
    const uint64_t* __restrict right;
    uint32_t
        stride;  // not a size_t, which a store of a word may change as far as the compiler knows
    uint64_t* __restrict col;
};

// The three triples of a cell's column and its neighbours at word (or vector) k (out-parameters:
// SVE's vectors can be no members of a structure).
template <class T>
HWY_INLINE void LoadTriples(const ColumnStep& s, size_t k, T& aLo, T& aHi, T& bLo, T& bHi, T& cLo,
                            T& cHi) {
    aLo = Load(aLo, s.left + k);
    aHi = Load(aLo, s.left + s.stride + k);
    bLo = Load(aLo, s.own + k);
    bHi = Load(aLo, s.own + s.stride + k);
    cLo = Load(aLo, s.right + k);
    cHi = Load(aLo, s.right + s.stride + k);
}

// Conway's rule, B3/S23, on words and on vectors.
struct ConwayNext {
    static constexpr int kPlanes = 2;
    uint64_t operator()(const ColumnStep& s, size_t k, uint64_t alive) const {
        uint64_t aLo = alive, aHi, bLo, bHi, cLo, cHi;
        LoadTriples(s, k, aLo, aHi, bLo, bHi, cLo, cHi);
        return NextWord(aLo, aHi, bLo, bHi, cLo, cHi, alive);
    }
#if !ORVANE_WORD_AT_A_TIME
    V operator()(const ColumnStep& s, size_t k, V alive) const {
        V aLo = alive, aHi, bLo, bHi, cLo, cHi;
        LoadTriples(s, k, aLo, aHi, bLo, bHi, cLo, cHi);
        return NextWords(aLo, aHi, bLo, bHi, cLo, cHi, alive);
    }
#endif
};

// --- Any outer-totalistic Moore rule

// A rule as the table of a cell's next state by its own state and its block count m (the live
// cells of its 3 by 3 block, itself included, 0 to 9): a live cell survives where survival has
// m - 1, an empty one is born where birth has m. Each entry is a word of all ones or all zeros, so
// that the table is read by bitwise selection on the block count's bits, 64 rows a word at once.
// Entries come in pairs of even m and m + 1, which the count's bit 0 chooses between: the even
// entry and its difference to the odd one.
struct TableNext {
    static constexpr int kPlanes = 2;
    // Pair 4 * alive + m / 2 for m 0 to 7, then for m 8 and 9 in pair 8 + alive.
    uint64_t even[10];
    uint64_t flip[10];

    explicit TableNext(const LifeRule& rule) {
        auto entry = [&](int alive, int m) -> uint64_t {
            const bool on = alive ? m >= 1 && (rule.survival >> (m - 1)) & 1
                                  : (rule.birth >> m) & 1;
            return on ? ~uint64_t{0} : 0;
        };
        for (int alive = 0; alive < 2; ++alive) {
            for (int pair = 0; pair < 5; ++pair) {
                const int at = pair < 4 ? 4 * alive + pair : 8 + alive;
                even[at] = entry(alive, 2 * pair);
                flip[at] = even[at] ^ entry(alive, 2 * pair + 1);
            }
        }
    }

    // The block count's four bits from the three triples, as in NextWord (whose s2 is this s2, and
    // which needs no s3: 8 and 9 are deaths there), then the table read by its bits: s0 within the
    // pair, then s1, s2 and the cell's state; s3, set for 8 and 9 alone, chooses the last pairs.
    template <class T>
    HWY_INLINE T operator()(const ColumnStep& s, size_t k, T alive) const {
        T aLo = alive, aHi, bLo, bHi, cLo, cHi;
        LoadTriples(s, k, aLo, aHi, bLo, bHi, cLo, cHi);
        const T s0 = BitXor(BitXor(aLo, bLo), cLo);
        const T carry = BitOr(BitAnd(aLo, bLo), BitAnd(cLo, BitXor(aLo, bLo)));
        const T x = BitXor(aHi, bHi);
        const T y = BitXor(cHi, carry);
        const T s1 = BitXor(x, y);
        const T ab = BitAnd(aHi, bHi);
        const T cd = BitAnd(cHi, carry);
        const T s2 = BitXor(BitXor(ab, cd), BitAnd(x, y));
        const T s3 = BitAnd(ab, cd);
        auto pair = [&](int at) {
            return BitXor(Splat(s0, even[at]), BitAnd(s0, Splat(s0, flip[at])));
        };
        auto upTo7 = [&](int alive) {
            const int at = 4 * alive;
            return Pick(s2, Pick(s1, pair(at), pair(at + 1)), Pick(s1, pair(at + 2), pair(at + 3)));
        };
        const T low = Pick(alive, upTo7(0), upTo7(1));
        const T high = Pick(alive, pair(8), pair(9));
        return Pick(s3, low, high);
    }
};

// --- The rules read from the rows above, at and below each row of three columns

#include "fields/life_ages_kernels-inl.h"
#include "fields/life_counts_kernels-inl.h"
#include "fields/life_shapes_kernels-inl.h"

template <class Next>
void NextColumnWordAtATime(const Next& rule, const ColumnStep& s, int32_t words, uint64_t lastMask,
                           int64_t counts[3]) {
    int64_t p = 0, b = 0, d = 0;
    for (int32_t k = 0; k < words; ++k) {
        const uint64_t old = s.col[k];
        uint64_t next = rule(s, static_cast<size_t>(k), old);
        if (k == words - 1) next &= lastMask;
        p += static_cast<int64_t>(hwy::PopCount(next));
        b += static_cast<int64_t>(hwy::PopCount(next & ~old));
        d += static_cast<int64_t>(hwy::PopCount(old & ~next));
        s.col[k] = next;
    }
    counts[0] += p;
    counts[1] += b;
    counts[2] += d;
}

// The column's next state under the rule written over its cells (bits past the last row
// dropped), with the population, births and deaths it makes. A word's old state is read before
// its new one is written, and nothing else aliases.
template <class Next>
void NextColumn(const Next& rule, const ColumnStep& s, int32_t words, uint64_t lastMask,
                int64_t counts[3]) {
    if constexpr (requires { rule.Prepare(s); }) rule.Prepare(s);
#if ORVANE_WORD_AT_A_TIME
    NextColumnWordAtATime(rule, s, words, lastMask, counts);
#else
    const D d;
    const size_t n = hn::Lanes(d);
    if (static_cast<size_t>(words) < n) {
        NextColumnWordAtATime(rule, s, words, lastMask, counts);
        return;
    }
    const size_t start = TailStart(static_cast<size_t>(words));
    const size_t end = TailEnd(static_cast<size_t>(words));
    const V lastOld = hn::LoadU(d, s.col + start);
    const V lastRows =
        hn::IfThenElse(hn::FirstN(d, n - 1), hn::Set(d, ~uint64_t{0}), hn::Set(d, lastMask));
    const V lastNext = hn::And(rule(s, start, lastOld), lastRows);
    const auto counted = TailCounted(static_cast<size_t>(words));
    const V countedNext = hn::IfThenElseZero(counted, lastNext);
    const V countedOld = hn::IfThenElseZero(counted, lastOld);
    V p = WordCounts(countedNext);
    V b = WordCounts(hn::AndNot(countedOld, countedNext));
    V dd = WordCounts(hn::AndNot(countedNext, countedOld));
    for (size_t k = 0; k < end; k += n) {
        const V old = hn::LoadU(d, s.col + k);
        const V now = rule(s, k, old);
        p = hn::Add(p, WordCounts(now));
        b = hn::Add(b, WordCounts(hn::AndNot(old, now)));
        dd = hn::Add(dd, WordCounts(hn::AndNot(now, old)));
        hn::StoreU(now, d, s.col + k);
    }
    hn::StoreU(lastNext, d, s.col + start);
    counts[0] += SumOfLanes(p);
    counts[1] += SumOfLanes(b);
    counts[2] += SumOfLanes(dd);
#endif
}

// A column's planes, as many as the rule reads, `words` words apart.
void ColumnSummary(int planes, const uint64_t* col, int32_t words, int32_t rows, uint64_t* out) {
    const size_t w = static_cast<size_t>(words);
    if (planes == 2)
        ColumnTriples(col, words, rows, out, out + w);
    else
        ColumnRows(col, words, rows, out, out + w, out + 2 * w);
}

// One chunk's sweep (see LifeChunk) under the rule, on a copy of the chunk's description, so that
// nothing another thread's cache holds is written until the end. Each rule's sweep is a function of
// its own, so that the other rules' code does not change how Conway's, the one most run, is
// compiled. Under a Generations rule each column's ages follow its two-state step.
template <class Next>
HWY_NOINLINE void SweepChunkWith(const Next& rule, LifeChunk& shared) {
    LifeChunk chunk = shared;
    const size_t w = static_cast<size_t>(chunk.words);
    const size_t slot = static_cast<size_t>(Next::kPlanes) * w;
    auto column = [&](int64_t c) { return chunk.cells + static_cast<size_t>(c) * w; };
    auto planes = [&](int64_t c) -> uint64_t* {
        return chunk.ring + static_cast<size_t>((c + 1) % 3) * slot;
    };
    ColumnSummary(Next::kPlanes, column(chunk.begin), chunk.words, chunk.rows, planes(chunk.begin));
    for (int32_t c = chunk.begin; c < chunk.end; ++c) {
        const bool first = c == chunk.begin, last = c + 1 == chunk.end;
        if (!last)
            ColumnSummary(Next::kPlanes, column(c + 1), chunk.words, chunk.rows, planes(c + 1));
        const uint64_t* left = first ? chunk.edges : planes(int64_t{c} - 1);
        const uint64_t* right = last ? chunk.edges + slot : planes(c + 1);
        const bool aged = chunk.agePlanes != 0;
        if (aged) std::copy_n(column(c), w, chunk.before);
        NextColumn(rule, {left, planes(c), right, static_cast<uint32_t>(w), column(c)}, chunk.words,
                   chunk.lastMask, chunk.counts);
        if (aged) {
            uint64_t* ages[kMaxAgePlanes];
            for (int i = 0; i < chunk.agePlanes; ++i)
                ages[i] = chunk.ages[i] + static_cast<size_t>(c) * w;
            AgeColumn(column(c), chunk.before, ages, chunk.agePlanes, chunk.words, chunk.lastAge,
                      chunk.counts);
        }
    }
    for (int i = 0; i < 3; ++i) shared.counts[i] = chunk.counts[i];
}

// Conway's rule keeps its own kernel, the fastest; the others run by their program, made of the
// rule's two-state part.
void SweepChunk(LifeChunk& chunk) {
    const LifeProgram& program = *chunk.program;
    switch (program.evaluation) {
        case LifeEvaluation::Conway: SweepChunkWith(ConwayNext{}, chunk); break;
        case LifeEvaluation::MooreCounts: SweepChunkWith(TableNext(program.rule), chunk); break;
        case LifeEvaluation::NeighbourCounts:
            if (program.rule.neighbourhood == LifeNeighbourhood::VonNeumann)
                SweepChunkWith(NeighbourCountsNext<4>(program.rule), chunk);
            else
                SweepChunkWith(NeighbourCountsNext<6>(program.rule), chunk);
            break;
        case LifeEvaluation::Shapes: SweepChunkWith(ShapesNext(program), chunk); break;
        case LifeEvaluation::Decisions:
            SweepChunkWith(DecisionsNext(program, chunk.words), chunk);
            break;
    }
}

// --- Gravity

int64_t CountOccupied(const uint64_t* column, int32_t words) {
    int64_t count = 0;
#if !ORVANE_WORD_AT_A_TIME
    const D d;
    const size_t n = hn::Lanes(d);
    if (static_cast<size_t>(words) >= n) {
        const size_t size = static_cast<size_t>(words);
        V sum = WordCounts(hn::IfThenElseZero(TailCounted(size),
                                              hn::LoadU(d, column + TailStart(size))));
        for (size_t k = 0; k < TailEnd(size); k += n)
            sum = hn::Add(sum, WordCounts(hn::LoadU(d, column + k)));
        return SumOfLanes(sum);
    }
#endif
    for (int32_t w = 0; w < words; ++w) count += static_cast<int64_t>(hwy::PopCount(column[w]));
    return count;
}

// The first row of the run of occupied cells resting on the bottom row (rows when the bottom cell
// is empty); 0 when the column is full.
int32_t RestingStart(const uint64_t* column, int32_t rows) {
    int32_t top = (rows - 1) % 64;  // the highest row bit of the word at hand
    for (int32_t w = (rows - 1) / 64; w >= 0; --w, top = 63) {
        const uint64_t rowsOfWord = top == 63 ? ~uint64_t{0} : (uint64_t{2} << top) - 1;
        const uint64_t empty = ~column[w] & rowsOfWord;
        if (empty) return 64 * w + (63 - __builtin_clzll(empty)) + 1;
    }
    return 0;
}

void FallColumn(uint64_t* column, int32_t rows) {
    const int32_t restingStart = RestingStart(column, rows);
    if (restingStart == 0) return;  // full
    // Rows 1 .. restingStart - 1 take the row above them, row 0 empties: a shift by one bit
    // across the words, the row above a word's first one carried in from the word before. From
    // the last word down, so that each word's carry is read before that word is written.
    const int32_t top = (restingStart - 1) / 64;
    const int32_t leftInTop = restingStart - 64 * top;
    const uint64_t moving = leftInTop >= 64 ? ~uint64_t{0} : (uint64_t{1} << leftInTop) - 1;
    const uint64_t carryIntoTop = top > 0 ? column[top - 1] >> 63 : 0;
    column[top] = (column[top] & ~moving) | (((column[top] << 1) | carryIntoTop) & moving);
    for (int32_t w = top - 1; w > 0; --w) column[w] = (column[w] << 1) | (column[w - 1] >> 63);
    if (top > 0) column[0] <<= 1;
    if (rows == 1) return;  // the one pair is the cell with itself
    // The last pair: the bottom cell, if occupied, moves to the top, which is empty now.
    const int32_t last = rows - 1;
    uint64_t& bottom = column[last / 64];
    const uint64_t cell = (bottom >> (last % 64)) & 1;
    bottom &= ~(uint64_t{1} << (last % 64));
    column[0] |= cell;
}

// A column keeps its number of occupied cells, so counting before the move is counting after.
int64_t FallColumns(uint64_t* cells, int32_t words, int32_t rows, int32_t begin, int32_t end) {
    int64_t count = 0;
    for (int32_t c = begin; c < end; ++c) {
        uint64_t* column = cells + static_cast<size_t>(c) * static_cast<size_t>(words);
        count += CountOccupied(column, words);
        FallColumn(column, rows);
    }
    return count;
}

// --- The vacuum's search

// Word w of the rows whose neighbourhood holds a cell: the sides (left | right) in rows r - 1 to
// r + 1 and the column itself in rows r - 1 and r + 1; above row 0 lies the last row, below the
// last row lies row 0.
uint64_t OccupiedNeighbourhoodWord(const uint64_t* left, const uint64_t* own, const uint64_t* right,
                                   int32_t words, int32_t rows, int32_t w) {
    auto sides = [&](int32_t k) { return left[k] | right[k]; };
    const int32_t last = rows - 1;
    const int32_t lastWord = words - 1;
    auto lastRow = [&](uint64_t word) { return (word >> (last % 64)) & 1; };
    const uint64_t s = sides(w), o = own[w];
    uint64_t above = (s << 1) | (o << 1);
    uint64_t below = (s >> 1) | (o >> 1);
    if (w > 0)
        above |= (sides(w - 1) >> 63) | (own[w - 1] >> 63);
    else
        above |= lastRow(sides(lastWord)) | lastRow(own[lastWord]);
    if (w < lastWord)
        below |= (sides(w + 1) << 63) | (own[w + 1] << 63);
    else
        below |= ((sides(0) & 1) | (own[0] & 1)) << (last % 64);
    return s | above | below;
}

void EmptyRows(const uint64_t* left, const uint64_t* own, const uint64_t* right, int32_t words,
               int32_t rows, uint64_t lastMask, uint64_t* out) {
    auto word = [&](int32_t w) {
        out[w] = ~OccupiedNeighbourhoodWord(left, own, right, words, rows, w);
    };
    // The words between the first and the last carry their neighbours' edge bits, a vector at a
    // time; the first and the last wrap round the torus.
    int32_t w = 1;
#if !ORVANE_WORD_AT_A_TIME
    {
        const D d;
        const size_t n = hn::Lanes(d);
        for (; static_cast<size_t>(w) + n < static_cast<size_t>(words);
             w += static_cast<int32_t>(n)) {
            auto sides = [&](int32_t k) {
                return hn::Or(hn::LoadU(d, left + k), hn::LoadU(d, right + k));
            };
            const V s = sides(w), o = hn::LoadU(d, own + w);
            const V before = hn::Or(sides(w - 1), hn::LoadU(d, own + w - 1));
            const V after = hn::Or(sides(w + 1), hn::LoadU(d, own + w + 1));
            const V both = hn::Or(s, o);
            const V occupied =
                hn::Or(hn::Or(s, hn::Or(hn::ShiftLeft<1>(both), hn::ShiftRight<1>(both))),
                       hn::Or(hn::ShiftRight<63>(before), hn::ShiftLeft<63>(after)));
            hn::StoreU(hn::Not(occupied), d, out + w);
        }
    }
#endif
    for (; w < words - 1; ++w) word(w);
    word(0);
    if (words > 1) word(words - 1);
    out[words - 1] &= lastMask;
}

}  // namespace
}  // namespace HWY_NAMESPACE
}  // namespace orvane
HWY_AFTER_NAMESPACE();
#undef ORVANE_WORD_AT_A_TIME

#if HWY_ONCE
namespace orvane {

HWY_EXPORT(ColumnSummary);
HWY_EXPORT(SweepChunk);
HWY_EXPORT(FallColumns);
HWY_EXPORT(EmptyRows);

void LifeColumnSummary(const LifeProgram& program, const uint64_t* col, int32_t words, int32_t rows,
                       uint64_t* out) {
    UseKernelCap();
    HWY_DYNAMIC_DISPATCH(ColumnSummary)(LifeColumnPlanes(program), col, words, rows, out);
}

void LifeSweepChunk(LifeChunk& chunk) {
    UseKernelCap();
    HWY_DYNAMIC_DISPATCH(SweepChunk)(chunk);
}

int64_t GravityFallColumns(uint64_t* cells, int32_t words, int32_t rows, int32_t begin,
                           int32_t end) {
    UseKernelCap();
    return HWY_DYNAMIC_DISPATCH(FallColumns)(cells, words, rows, begin, end);
}

void EmptyNeighbourhoodRows(const uint64_t* left, const uint64_t* own, const uint64_t* right,
                            int32_t words, int32_t rows, uint64_t lastMask, uint64_t* out) {
    UseKernelCap();
    HWY_DYNAMIC_DISPATCH(EmptyRows)(left, own, right, words, rows, lastMask, out);
}

}  // namespace orvane
#endif  // HWY_ONCE
