// SPDX-License-Identifier: GPL-3.0-or-later
// A layer seen from afar (see layer_reduce.h).
#include "layer_reduce.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace orvane {

namespace {

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

// 64 bits to 32: bit i of the result is bit 2i or bit 2i + 1 of x. The pairs are ORed into the
// even bits, which then move down together, each round halving the distance between them.
uint64_t Halve(uint64_t x) {
    x = (x | (x >> 1)) & 0x5555555555555555u;
    x = (x | (x >> 1)) & 0x3333333333333333u;
    x = (x | (x >> 2)) & 0x0F0F0F0F0F0F0F0Fu;
    x = (x | (x >> 4)) & 0x00FF00FF00FF00FFu;
    x = (x | (x >> 8)) & 0x0000FFFF0000FFFFu;
    x = (x | (x >> 16)) & 0x00000000FFFFFFFFu;
    return x;
}

// ORs rows top .. top + 64 * words - 1 of a column of the layer into acc; rows off the column
// are dead. The column's bits past its last row are 0, so only the words' range needs a check.
void OrRows(const uint64_t* column, int32_t columnWords, int64_t top, uint64_t* acc,
            int64_t words) {
    const int64_t first = FloorDiv(top, 64);
    const int shift = static_cast<int>(top - first * 64);
    const int64_t begin = std::max<int64_t>(0, -first - 1);
    const int64_t end = std::min<int64_t>(words, columnWords - first);
    for (int64_t w = begin; w < end; ++w) {
        const int64_t k = first + w;
        const uint64_t low = k >= 0 ? column[k] : 0;
        if (shift == 0) {
            acc[w] |= low;
        } else {
            const uint64_t high = k + 1 < columnWords ? column[k + 1] : 0;
            acc[w] |= (low >> shift) | (high << (64 - shift));
        }
    }
}

}  // namespace

TBoolField ReduceLayer(const TBoolField& layer, int64_t left, int64_t top, int32_t columns,
                       int32_t rows, int32_t scale) {
    const int64_t blockColumns = (int64_t{columns} + scale - 1) / scale;
    const int64_t blockRows = (int64_t{rows} + scale - 1) / scale;
    TBoolField out(static_cast<int32_t>(blockColumns), static_cast<int32_t>(blockRows));
    if (blockColumns == 0 || blockRows == 0) return out;

    // One block column at a time: its cell columns ORed into acc, whose bit b is row top + b, so
    // that blocks start at multiples of scale within it; each block then folds to one bit.
    const int64_t accWords = (blockRows * scale + 63) / 64;
    std::vector<uint64_t> acc(static_cast<size_t>(accWords));
    const int64_t cutWord = rows / 64;
    const uint64_t cutMask = (uint64_t{1} << (rows % 64)) - 1;
    const int halvings = std::countr_zero(static_cast<uint32_t>(scale));
    for (int64_t i = 0; i < blockColumns; ++i) {
        std::fill(acc.begin(), acc.end(), 0);
        const int64_t from = std::max<int64_t>(left + i * scale, 0);
        const int64_t to =
            std::min<int64_t>({left + (i + 1) * scale, left + columns, int64_t{layer.Columns()}});
        bool any = false;
        for (int64_t c = from; c < to; ++c) {
            OrRows(layer.ColumnWords(static_cast<int32_t>(c)), layer.WordsPerColumn(), top,
                   acc.data(), accWords);
            any = true;
        }
        if (!any) continue;
        // The rectangle ends at row rows, within the last block.
        if (cutWord < accWords) {
            acc[static_cast<size_t>(cutWord)] &= cutMask;
            std::fill(acc.begin() + cutWord + 1, acc.end(), 0);
        }
        uint64_t* dst = out.ColumnWords(static_cast<int32_t>(i));
        if (scale <= 64) {
            // Each acc word folds to 64 / scale bits; scale words fill one word of out.
            const int bits = 64 / scale;
            for (int64_t w = 0; w < accWords; ++w) {
                if (acc[static_cast<size_t>(w)] == 0) continue;
                uint64_t folded = acc[static_cast<size_t>(w)];
                for (int h = 0; h < halvings; ++h) folded = Halve(folded);
                dst[w / scale] |= bits == 64 ? folded : folded << (w % scale * bits);
            }
        } else {
            // Each block is scale / 64 whole words.
            const int64_t per = scale / 64;
            for (int64_t j = 0; j < blockRows; ++j) {
                const auto begin = acc.begin() + j * per;
                if (std::any_of(begin, begin + per, [](uint64_t w) { return w != 0; }))
                    dst[j / 64] |= uint64_t{1} << (j % 64);
            }
        }
    }
    return out;
}

}  // namespace orvane
