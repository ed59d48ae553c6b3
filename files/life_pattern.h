// SPDX-License-Identifier: GPL-3.0-or-later
// The import of Life 1.05 pattern files (.lif): blocks of pattern rows placed by "#P" lines
// relative to the pattern's centre, which lands on the board's centre cell.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/board.h"
#include "files/file_text.h"
#include "files/pattern_common.h"

namespace orvane {

struct PatternOffset {
    int32_t x = 0;  // columns, to the right
    int32_t y = 0;  // rows, downwards
};

/// The two offsets of a "#P" line. Positions counted from 1: the first text runs from position 4
/// to the first blank at or after it (or the line's end); the second starts one position after the
/// first ends and runs to the next blank (or the end). Each is read by the integer rule, so an
/// empty or malformed text throws "'text' is not a valid integer value".
PatternOffset ReadPatternOffset(std::string_view line);

/// The Life 1.05 reader for ImportPattern and the pattern text (see PatternScan): every pattern row
/// is its text at its block's place, and asks for the room of the Life 1.05 rule.
ImportResult ScanLifePattern(std::string_view bytes, PatternSink& sink,
                             const ReadProgress* progress);

/// Places the pattern's cells into Cells: the whole file is read and measured first, then the board
/// grows (never shrinks) and every character but "." sets a cell, "." clears it. Cells outside the
/// pattern's rows keep their state; Trail, the step counter, the status bar and the field kind are
/// not touched. The last "#R" line (survival/birth, "23/3") gives the result's rule, "#N" (the
/// normal rules) Conway's.
///
/// Faults found while reading change nothing: an unreadable "#P" line, a pattern needing a board
/// side beyond 2^31 - 1 cells, a board with no room in memory (see CheckBoardGrowth).
ImportResult ImportLifePattern(Board& board, std::string_view bytes,
                               const ReadProgress* progress = nullptr);

}  // namespace orvane
