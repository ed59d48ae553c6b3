// SPDX-License-Identifier: GPL-3.0-or-later
// The vacuum: after a step, every cell whose eight neighbours are all empty may seed its four
// diagonal neighbours, with the chance 0.5 / (columns * rows), one draw of the shared generator per
// such cell, column by column and row by row, the cells seeded so far counting as occupied.
#pragma once

#include <cstdint>

#include "core/board.h"
#include "core/random.h"

namespace orvane {

/// The vacuum cell by cell, as the rule reads; the reference for the fast one.
void VacuumPlain(Board& board, RandomGenerator& random, int32_t& births);

/// The same seeds, draws and births, a word of 64 rows at a time: the cells with an empty
/// neighbourhood are found word by word, and only they are visited.
void Vacuum(Board& board, RandomGenerator& random, int32_t& births);

}  // namespace orvane
