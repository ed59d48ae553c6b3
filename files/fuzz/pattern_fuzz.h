// SPDX-License-Identifier: GPL-3.0-or-later
// The checks every pattern import's fuzz target makes: a failed import leaves the board exactly as
// it was; a successful one leaves the layers the board's size, never shrinks the board, leaves
// Trail alone, and gives the same board when the same file is imported a second time (the board
// already has the room, so nothing may grow or move).
#pragma once

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "core/board.h"
#include "core/board_memory.h"

namespace orvane::fuzz {

template <class Import>
int CheckPatternImport(const uint8_t* data, size_t size, Import import) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Far below the memory boards may take, so that the fuzzer spends its time on the formats, not
    // on zero-filling layers.
    SetBoardMemoryBudget(BoardBytes(1024, 1024));
    Board board;
    ResizeBoard(board, 90, 90);
    board.Cells[3][4] = 1;
    board.Trail[80][7] = 1;
    const Board before = board;

    try {
        import(board, bytes, nullptr);
    } catch (const std::logic_error&) {
        std::abort();  // an internal fault, never a fault of the file
    } catch (const std::exception&) {
        const Board& after = board;
        if (after.ColCount != before.ColCount || after.RowCount != before.RowCount ||
            !(after.Cells == before.Cells) || !(after.Trail == before.Trail))
            std::abort();
        return 0;
    }
    const Board once = board;
    if (once.Cells.Columns() != once.ColCount || once.Cells.Rows() != once.RowCount ||
        once.ColCount < before.ColCount || once.RowCount < before.RowCount ||
        !(once.Trail == before.Trail.Resized(once.ColCount, once.RowCount)))
        std::abort();

    import(board, bytes, nullptr);
    const Board& twice = board;
    if (twice.ColCount != once.ColCount || twice.RowCount != once.RowCount ||
        !(twice.Cells == once.Cells) || !(twice.Trail == once.Trail))
        std::abort();
    return 0;
}

}  // namespace orvane::fuzz
