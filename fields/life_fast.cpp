// The bit-packed Life rule (see life_fast.h). Each column gets the count of live cells among
// itself and its two vertical neighbours as a two-bit number per row (a "triple"); a cell's count
// over its 3 by 3 block is the sum of the triples of its own and the two neighbouring columns, and
// the cell lives on when that block count is 3, or 4 with the cell alive (the rule's 3, or 2 or 3
// neighbours). The rows above and below a word are the word shifted by one bit with the
// neighbouring word's edge bit carried in; the guard words and the fix-up of a column's last word
// wrap them round the torus. Columns are packed, stepped and unpacked with SSE2, or with AVX2 on a
// processor that has it; both give the same bits.
#include "life_fast.h"

#include <immintrin.h>

namespace orvane {

namespace {

// 64-bit: a column may have up to 2^31 - 1 rows.
int32_t WordsPerColumn(int32_t rows) { return static_cast<int32_t>((int64_t{rows} + 63) / 64); }

// --- Packing: a cell is alive when its byte is not zero, as the plain rule reads it.

uint32_t PackSixteen(const uint8_t* cells) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells));
    const __m128i dead = _mm_cmpeq_epi8(bytes, _mm_setzero_si128());
    return ~static_cast<uint32_t>(_mm_movemask_epi8(dead)) & 0xFFFFu;
}

__attribute__((target("avx2"))) uint32_t PackThirtyTwo(const uint8_t* cells) {
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cells));
    const __m256i dead = _mm256_cmpeq_epi8(bytes, _mm256_setzero_si256());
    return ~static_cast<uint32_t>(_mm256_movemask_epi8(dead));
}

// The words past the full 64-row words, and the guard words.
inline void PackEdges(const uint8_t* cells, int32_t rows, uint64_t* column) {
    const int32_t words = WordsPerColumn(rows);
    const int32_t fullWords = rows / 64;
    if (fullWords < words) {
        uint64_t w = 0;
        for (int32_t r = 64 * fullWords; r < rows; ++r)
            w |= uint64_t{cells[r] != 0} << (r - 64 * fullWords);
        column[1 + fullWords] = w;
    }
    column[0] = uint64_t{cells[rows - 1] != 0} << 63;
    column[words + 1] = 0;
}

void PackColumnSse2(const uint8_t* cells, int32_t rows, uint64_t* column) {
    for (int32_t k = 0; k < rows / 64; ++k) {
        const uint8_t* c = cells + 64 * k;
        column[1 + k] = uint64_t{PackSixteen(c)} | uint64_t{PackSixteen(c + 16)} << 16 |
                        uint64_t{PackSixteen(c + 32)} << 32 | uint64_t{PackSixteen(c + 48)} << 48;
    }
    PackEdges(cells, rows, column);
}

__attribute__((target("avx2"))) void PackColumnAvx2(const uint8_t* cells, int32_t rows,
                                                    uint64_t* column) {
    for (int32_t k = 0; k < rows / 64; ++k) {
        const uint8_t* c = cells + 64 * k;
        column[1 + k] = uint64_t{PackThirtyTwo(c)} | uint64_t{PackThirtyTwo(c + 32)} << 32;
    }
    PackEdges(cells, rows, column);
}

// --- Unpacking to bytes of 0 or 1.

void UnpackSixteen(uint32_t bits, uint8_t* cells) {
    __m128i spread = _mm_cvtsi32_si128(static_cast<int>(bits));
    spread = _mm_unpacklo_epi8(spread, spread);
    spread = _mm_unpacklo_epi16(spread, spread);
    spread = _mm_unpacklo_epi32(spread, spread);
    const __m128i bit = _mm_set_epi8(-128, 64, 32, 16, 8, 4, 2, 1, -128, 64, 32, 16, 8, 4, 2, 1);
    const __m128i one = _mm_min_epu8(_mm_and_si128(spread, bit), _mm_set1_epi8(1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(cells), one);
}

__attribute__((target("avx2"))) void UnpackThirtyTwo(uint32_t bits, uint8_t* cells) {
    const __m256i byteOfBit = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1,  //
                                               2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3);
    const __m256i spread =
        _mm256_shuffle_epi8(_mm256_set1_epi32(static_cast<int>(bits)), byteOfBit);
    const __m256i bit = _mm256_set1_epi64x(static_cast<int64_t>(0x8040201008040201ULL));
    const __m256i one = _mm256_min_epu8(_mm256_and_si256(spread, bit), _mm256_set1_epi8(1));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(cells), one);
}

inline void UnpackTail(const uint64_t* next, int32_t rows, uint8_t* cells) {
    const int32_t fullWords = rows / 64;
    for (int32_t r = 64 * fullWords; r < rows; ++r)
        cells[r] = (next[fullWords] >> (r - 64 * fullWords)) & 1;
}

void UnpackColumnSse2(const uint64_t* next, int32_t rows, uint8_t* cells) {
    for (int32_t k = 0; k < rows / 64; ++k)
        for (int part = 0; part < 4; ++part)
            UnpackSixteen(static_cast<uint32_t>(next[k] >> (16 * part)) & 0xFFFFu,
                          cells + 64 * k + 16 * part);
    UnpackTail(next, rows, cells);
}

__attribute__((target("avx2"))) void UnpackColumnAvx2(const uint64_t* next, int32_t rows,
                                                      uint8_t* cells) {
    for (int32_t k = 0; k < rows / 64; ++k) {
        UnpackThirtyTwo(static_cast<uint32_t>(next[k]), cells + 64 * k);
        UnpackThirtyTwo(static_cast<uint32_t>(next[k] >> 32), cells + 64 * k + 32);
    }
    UnpackTail(next, rows, cells);
}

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

// The column kernels at the two instruction-set levels: the same inline code compiled twice.
struct Kernels {
    void (*pack)(const uint8_t* cells, int32_t rows, uint64_t* column);
    void (*triples)(const uint64_t* column, int32_t rows, uint64_t* lo, uint64_t* hi);
    void (*next)(const uint64_t* const lo[3], const uint64_t* const hi[3], const uint64_t* alive,
                 int32_t rows, uint64_t* next, int64_t counts[3]);
    void (*unpack)(const uint64_t* next, int32_t rows, uint8_t* cells);
};

void TriplesSse2(const uint64_t* column, int32_t rows, uint64_t* lo, uint64_t* hi) {
    ColumnTriples(column, rows, lo, hi);
}
__attribute__((target("avx2"))) void TriplesAvx2(const uint64_t* column, int32_t rows,
                                                 uint64_t* lo, uint64_t* hi) {
    ColumnTriples(column, rows, lo, hi);
}

void NextSse2(const uint64_t* const lo[3], const uint64_t* const hi[3], const uint64_t* alive,
              int32_t rows, uint64_t* next, int64_t counts[3]) {
    NextWords(lo[0], hi[0], lo[1], hi[1], lo[2], hi[2], alive, rows, next);
    CountWords(next, alive, WordsPerColumn(rows), counts);
}
__attribute__((target("avx2,popcnt"))) void NextAvx2(const uint64_t* const lo[3],
                                                     const uint64_t* const hi[3],
                                                     const uint64_t* alive, int32_t rows,
                                                     uint64_t* next, int64_t counts[3]) {
    NextWords(lo[0], hi[0], lo[1], hi[1], lo[2], hi[2], alive, rows, next);
    CountWords(next, alive, WordsPerColumn(rows), counts);
}

const Kernels& ChosenKernels() {
    static const Kernels sse2{PackColumnSse2, TriplesSse2, NextSse2, UnpackColumnSse2};
    static const Kernels avx2{PackColumnAvx2, TriplesAvx2, NextAvx2, UnpackColumnAvx2};
    static const bool hasAvx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
    return hasAvx2 ? avx2 : sse2;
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
    const size_t stride = static_cast<size_t>(words) + 2;
    packed_.resize(stride * static_cast<size_t>(columns));
    for (std::vector<uint64_t>& s : scratch_) s.resize(7 * static_cast<size_t>(words));
    uint64_t* packed = packed_.data();

    auto pack = [&](int lane) {
        for (int32_t c = LaneStart(lane, columns); c < LaneStart(lane + 1, columns); ++c)
            kernels.pack(Cells[c], rows, packed + stride * c);
    };
    lanes_.Run(pack);

    int64_t counts[2][3] = {{0, 0, 0}, {0, 0, 0}};
    auto step = [&](int lane) {
        const int32_t begin = LaneStart(lane, columns), end = LaneStart(lane + 1, columns);
        if (begin == end) return;
        uint64_t* scratch = scratch_[lane].data();
        uint64_t* next = scratch + 6 * words;
        // Column c (from begin - 1 on) keeps its triples in ring slot (c + 1) mod 3.
        auto lo = [&](int32_t c) { return scratch + 2 * ((c + 1) % 3) * words; };
        auto hi = [&](int32_t c) { return lo(c) + words; };
        // Columns -1 and `columns` wrap round the torus; 64-bit, since columns may be near 2^31.
        auto column = [&](int32_t c) {
            return packed + stride * static_cast<size_t>((int64_t{c} + columns) % columns) + 1;
        };
        auto triples = [&](int32_t c) { kernels.triples(column(c), rows, lo(c), hi(c)); };
        triples(begin - 1);
        triples(begin);
        for (int32_t c = begin; c < end; ++c) {
            triples(c + 1);
            const uint64_t* const l[3] = {lo(c - 1), lo(c), lo(c + 1)};
            const uint64_t* const h[3] = {hi(c - 1), hi(c), hi(c + 1)};
            kernels.next(l, h, column(c), rows, next, counts[lane]);
            kernels.unpack(next, rows, Cells[c]);
        }
    };
    lanes_.Run(step);

    k.Population = static_cast<int32_t>(counts[0][0] + counts[1][0]);
    k.Births = static_cast<int32_t>(counts[0][1] + counts[1][1]);
    k.Deaths = static_cast<int32_t>(counts[0][2] + counts[1][2]);
    return k;
}

}  // namespace orvane
