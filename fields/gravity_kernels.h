// SPDX-License-Identifier: GPL-3.0-or-later
// The gravity rule's column kernels, shared by the translation units that compile them for each
// instruction-set level (kernels_*.cpp, each with its own compiler flags); internal linkage on
// purpose, as in life_kernels.h.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvane {

/// The gravity kernel of one instruction-set level: columns [begin, end) of a layer fall, and
/// their occupied cells are counted.
struct GravityKernels {
    int64_t (*fall)(uint64_t* cells, int32_t words, int32_t rows, int32_t begin, int32_t end);
};

const GravityKernels& GravityKernelsSse2();
const GravityKernels& GravityKernelsAvx2();
const GravityKernels& GravityKernelsAvx512();

namespace {

inline int64_t CountOccupied(const uint64_t* column, int32_t words) {
    int64_t n = 0;
    for (int32_t w = 0; w < words; ++w) n += __builtin_popcountll(column[w]);
    return n;
}

// The first row of the run of occupied cells resting on the bottom row (rows when the bottom cell
// is empty); 0 when the column is full.
inline int32_t RestingStart(const uint64_t* column, int32_t rows) {
    int32_t top = (rows - 1) % 64;  // the highest row bit of the word at hand
    for (int32_t w = (rows - 1) / 64; w >= 0; --w, top = 63) {
        const uint64_t rowsOfWord = top == 63 ? ~uint64_t{0} : (uint64_t{2} << top) - 1;
        const uint64_t empty = ~column[w] & rowsOfWord;
        if (empty) return 64 * w + (63 - __builtin_clzll(empty)) + 1;
    }
    return 0;
}

inline void FallColumn(uint64_t* column, int32_t rows) {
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
inline int64_t FallColumns(uint64_t* cells, int32_t words, int32_t rows, int32_t begin, int32_t end) {
    int64_t count = 0;
    for (int32_t c = begin; c < end; ++c) {
        uint64_t* column = cells + static_cast<size_t>(c) * static_cast<size_t>(words);
        count += CountOccupied(column, words);
        FallColumn(column, rows);
    }
    return count;
}

}  // namespace

}  // namespace orvane
