// SPDX-License-Identifier: GPL-3.0-or-later
// How much memory a board takes, how much boards may take now, and the one check every way of
// growing the board goes through.
#pragma once

#include <cstdint>
#include <optional>

namespace orvane {

/// a + b and a * b for counts of bytes or cells, saturating at INT64_MAX.
int64_t SaturatingAdd(int64_t a, int64_t b);
int64_t SaturatingMultiply(int64_t a, int64_t b);

/// Bytes a columns by rows board takes: its two layers of one bit per cell (64 rows to a word),
/// and the most any step makes besides: the Life rule's scratch (ten columns for each chunk of
/// columns its threads share: two dozen columns at most on a board of one chunk, less than a
/// layer on a wider one), or the potential field's copy of both layers, kept while its set-up
/// runs; and the planes of the dying cells' ages, a layer each. 64-bit arithmetic; saturates at
/// INT64_MAX.
int64_t BoardBytes(int64_t columns, int64_t rows, int64_t agePlanes = 0);

/// What boards may take now: half of the memory the system has available at this moment
/// (MemAvailable on Linux), unless a budget of its own has been set.
int64_t BoardMemoryBudget();
/// Sets a budget in place of the system's figure (tests and fuzzers keep their boards small with
/// it); nullopt goes back to the system's.
void SetBoardMemoryBudget(std::optional<int64_t> bytes);

/// Throws, naming the size asked for and the largest that fits, when a columns by rows board would
/// take more than BoardMemoryBudget(). Sizes that shrink the board's memory from
/// (currentColumns, currentRows) always pass. The age planes of the board now and of the board
/// asked for count as layers (see BoardBytes).
void CheckBoardGrowth(int64_t columns, int64_t rows, int64_t currentColumns, int64_t currentRows,
                      int64_t agePlanes = 0, int64_t currentAgePlanes = 0);

}  // namespace orvane
