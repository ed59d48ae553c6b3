// SPDX-License-Identifier: GPL-3.0-or-later
// The cell rules' column kernels (Life, Gravity, the vacuum's search), on a layer's words; each
// call runs the chosen target's code (see kernel_level.h).
#pragma once

#include <cstdint>

#include "life_program.h"

namespace orvane {

/// One chunk's columns [begin, end) of a layer. Column c's planes (LifeColumnPlanes(program)
/// columns of words, see LifeColumnSummary) come from its cells before the step: they are taken
/// (into ring slot (c + 1) mod 3) before column c - 1 is written, the last moment column c is
/// needed; the columns beside the chunk, which other chunks write, come as `edges`, taken before
/// any chunk began.
/// Under a Generations rule (see CovLife) the kernel first takes the two-state rule's next state of
/// the live cells, as for any rule, then drops the births onto dying cells and moves the ages on,
/// bit-sliced over the age planes of the board (see Board), column by column as it goes.
/// Each chunk's own cache lines: chunks on different threads write their counts at the same time.
inline constexpr int kMaxAgePlanes = 8;
struct alignas(64) LifeChunk {
    uint64_t* cells;  // the layer's words
    int32_t words;
    int32_t rows;
    uint64_t lastMask;  // the rows a column's last word holds
    int32_t begin;
    int32_t end;
    uint64_t* ring;         // 3 * planes * words
    const uint64_t* edges;  // the planes of column begin - 1, then of column end
    const LifeProgram* program;
    int64_t counts[3];
    /// The age planes' words (each laid out as cells), agePlanes of them, 0 for a two-state rule;
    /// lastAge: the age of the last dying state, after which a cell empties.
    uint64_t* ages[kMaxAgePlanes] = {};
    int32_t agePlanes = 0;
    uint64_t lastAge = 0;
    uint64_t* before = nullptr;  // with ages: a column's words, the cells before its step
};

/// The planes of a column of `words` words and `rows` rows the program reads, one after the
/// other into out, `words` words each: the live cells among each cell and its vertical neighbours
/// as two-bit numbers (lo, then hi), or the rows above, at and below each row (each row's bit
/// holding the cell of the row above, its own, the one below), round the torus.
void LifeColumnSummary(const LifeProgram& program, const uint64_t* col, int32_t words, int32_t rows,
                       uint64_t* out);
/// One chunk's Life step under chunk.program (see LifeChunk), with its population, births and
/// deaths in chunk.counts.
void LifeSweepChunk(LifeChunk& chunk);

/// Columns [begin, end) of a layer fall one step; returns their occupied cells.
int64_t GravityFallColumns(uint64_t* cells, int32_t words, int32_t rows, int32_t begin,
                           int32_t end);

/// The rows of a column whose eight neighbours (the columns left and right in rows r - 1 to r + 1,
/// the column itself in rows r - 1 and r + 1, round the torus) are all empty, into out; bits past
/// the last row are 0.
void EmptyNeighbourhoodRows(const uint64_t* left, const uint64_t* own, const uint64_t* right,
                            int32_t words, int32_t rows, uint64_t lastMask, uint64_t* out);

}  // namespace orvane
