// SPDX-License-Identifier: GPL-3.0-or-later
// The Life rule's column kernels, shared by the translation units that compile them for each
// instruction-set level (kernels_*.cpp, each with its own compiler flags). Everything here has
// internal linkage on purpose: each unit keeps its own copy, compiled for its own processor, and
// the linker never mixes them.
#pragma once

#include <immintrin.h>

#include <cstddef>
#include <cstdint>

namespace orvane {

/// One lane's columns [begin, end) of a layer. Column c's triples (the live cells among a cell and
/// its vertical neighbours, as two-bit numbers, lo words then hi words) come from its cells before
/// the step: they are taken (into ring slot (c + 1) mod 3) before column c - 1 is written, the last
/// moment column c is needed; the columns beside the lane, which the other lane writes, come as
/// `edges`, taken before either lane began.
/// Each lane's own cache lines: the two lanes write their counts at the same time.
struct alignas(64) LifeLane {
    uint64_t* cells;  // the layer's words
    int32_t words;
    int32_t rows;
    uint64_t lastMask;  // the rows a column's last word holds
    int32_t begin;
    int32_t end;
    uint64_t* ring;         // 6 * words
    const uint64_t* edges;  // lo and hi of column begin - 1, then of column end
    int64_t counts[3];
};

/// The kernels of one instruction-set level; every level gives the same bits.
struct LifeKernels {
    void (*triples)(const uint64_t* col, int32_t words, int32_t rows, uint64_t* lo, uint64_t* hi);
    void (*sweep)(LifeLane& lane);
};

const LifeKernels& LifeKernelsSse2();
const LifeKernels& LifeKernelsAvx2();
const LifeKernels& LifeKernelsAvx512();

namespace {

// --- The rule on the layer's words.

inline void Triple(uint64_t up, uint64_t mid, uint64_t down, uint64_t& lo, uint64_t& hi) {
    lo = up ^ mid ^ down;
    hi = (up & mid) | (down & (up ^ mid));
}

// The triples of a column, lo and hi words: row r - 1 and row r + 1 of word k are the word shifted
// by one bit with the neighbouring word's edge bit carried in; above row 0 lies the last row, and
// below the last row (whose later bits are 0) lies row 0.
inline void ColumnTriples(const uint64_t* col, int32_t words, int32_t rows, uint64_t* lo,
                          uint64_t* hi) {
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

// The column's next state written over its cells (bits past the last row dropped), with the
// population, births and deaths it makes: a word at a time, or, with AVX2, four at a time (AVX2 has
// no vector popcount: the bytes are counted through a table of nibbles and summed per word).
// A word's old state is read just before its new one is written, and nothing else aliases.
inline void NextColumnScalar(const uint64_t* __restrict aLo, const uint64_t* __restrict aHi,
                             const uint64_t* __restrict bLo, const uint64_t* __restrict bHi,
                             const uint64_t* __restrict cLo, const uint64_t* __restrict cHi,
                             uint64_t* __restrict col, int32_t from, int32_t words,
                             uint64_t lastMask, int64_t counts[3]) {
    int64_t p = 0, b = 0, d = 0;
    for (int32_t k = from; k < words; ++k) {
        const uint64_t old = col[k];
        uint64_t next = NextWord(aLo[k], aHi[k], bLo[k], bHi[k], cLo[k], cHi[k], old);
        if (k == words - 1) next &= lastMask;
        p += __builtin_popcountll(next);
        b += __builtin_popcountll(next & ~old);
        d += __builtin_popcountll(old & ~next);
        col[k] = next;
    }
    counts[0] += p;
    counts[1] += b;
    counts[2] += d;
}

#if defined(__AVX2__)
inline __m256i WordCounts(__m256i v) {
    const __m256i nibbles = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4,  //
                                             0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
    const __m256i low = _mm256_set1_epi8(0x0F);
    const __m256i bytes =
        _mm256_add_epi8(_mm256_shuffle_epi8(nibbles, _mm256_and_si256(v, low)),
                        _mm256_shuffle_epi8(nibbles, _mm256_and_si256(_mm256_srli_epi64(v, 4), low)));
    return _mm256_sad_epu8(bytes, _mm256_setzero_si256());
}

inline __m256i Load(const uint64_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

inline void NextColumn(const uint64_t* __restrict aLo, const uint64_t* __restrict aHi,
                       const uint64_t* __restrict bLo, const uint64_t* __restrict bHi,
                       const uint64_t* __restrict cLo, const uint64_t* __restrict cHi,
                       uint64_t* __restrict col, int32_t words, uint64_t lastMask,
                       int64_t counts[3]) {
    __m256i p = _mm256_setzero_si256(), b = p, d = p;
    // The last word is left to the scalar tail, which drops the bits past the last row.
    int32_t k = 0;
    for (; k + 4 < words; k += 4) {
        const __m256i xLo = Load(aLo + k), xHi = Load(aHi + k);
        const __m256i yLo = Load(bLo + k), yHi = Load(bHi + k);
        const __m256i zLo = Load(cLo + k), zHi = Load(cHi + k);
        const __m256i old = Load(col + k);
        const __m256i s0 = _mm256_xor_si256(_mm256_xor_si256(xLo, yLo), zLo);
        const __m256i carry = _mm256_or_si256(_mm256_and_si256(xLo, yLo),
                                              _mm256_and_si256(zLo, _mm256_xor_si256(xLo, yLo)));
        const __m256i x = _mm256_xor_si256(xHi, yHi);
        const __m256i y = _mm256_xor_si256(zHi, carry);
        const __m256i s1 = _mm256_xor_si256(x, y);
        const __m256i s2 = _mm256_xor_si256(
            _mm256_xor_si256(_mm256_and_si256(xHi, yHi), _mm256_and_si256(zHi, carry)),
            _mm256_and_si256(x, y));
        // (~s2 & s1 & s0) | (s2 & ~s1 & ~s0 & old)
        const __m256i three = _mm256_andnot_si256(s2, _mm256_and_si256(s1, s0));
        const __m256i four =
            _mm256_and_si256(_mm256_andnot_si256(_mm256_or_si256(s1, s0), s2), old);
        const __m256i next = _mm256_or_si256(three, four);
        p = _mm256_add_epi64(p, WordCounts(next));
        b = _mm256_add_epi64(b, WordCounts(_mm256_andnot_si256(old, next)));
        d = _mm256_add_epi64(d, WordCounts(_mm256_andnot_si256(next, old)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(col + k), next);
    }
    alignas(32) int64_t sums[3][4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(sums[0]), p);
    _mm256_store_si256(reinterpret_cast<__m256i*>(sums[1]), b);
    _mm256_store_si256(reinterpret_cast<__m256i*>(sums[2]), d);
    for (int i = 0; i < 3; ++i) counts[i] += sums[i][0] + sums[i][1] + sums[i][2] + sums[i][3];
    NextColumnScalar(aLo, aHi, bLo, bHi, cLo, cHi, col, k, words, lastMask, counts);
}
#else
inline void NextColumn(const uint64_t* __restrict aLo, const uint64_t* __restrict aHi,
                       const uint64_t* __restrict bLo, const uint64_t* __restrict bHi,
                       const uint64_t* __restrict cLo, const uint64_t* __restrict cHi,
                       uint64_t* __restrict col, int32_t words, uint64_t lastMask,
                       int64_t counts[3]) {
    NextColumnScalar(aLo, aHi, bLo, bHi, cLo, cHi, col, 0, words, lastMask, counts);
}
#endif

// One lane's sweep (see LifeLane), on a copy of the lane's description, so that nothing the other
// lane's cache holds is written until the end.
inline void SweepLane(LifeLane& shared) {
    LifeLane lane = shared;
    const size_t w = static_cast<size_t>(lane.words);
    auto column = [&](int64_t c) { return lane.cells + static_cast<size_t>(c) * w; };
    auto lo = [&](int64_t c) -> uint64_t* {
        return lane.ring + 2 * static_cast<size_t>((c + 1) % 3) * w;
    };
    ColumnTriples(column(lane.begin), lane.words, lane.rows, lo(lane.begin), lo(lane.begin) + w);
    for (int32_t c = lane.begin; c < lane.end; ++c) {
        const bool first = c == lane.begin, last = c + 1 == lane.end;
        if (!last) ColumnTriples(column(c + 1), lane.words, lane.rows, lo(c + 1), lo(c + 1) + w);
        const uint64_t* left = first ? lane.edges : lo(int64_t{c} - 1);
        const uint64_t* right = last ? lane.edges + 2 * w : lo(c + 1);
        const uint64_t* own = lo(c);
        NextColumn(left, left + w, own, own + w, right, right + w, column(c), lane.words,
                   lane.lastMask, lane.counts);
    }
    for (int i = 0; i < 3; ++i) shared.counts[i] = lane.counts[i];
}

}  // namespace

}  // namespace orvane
