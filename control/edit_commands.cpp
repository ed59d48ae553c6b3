// SPDX-License-Identifier: GPL-3.0-or-later
// The editing commands on a rectangle of the board (see edit_commands.h).
#include "edit_commands.h"

namespace orvane {

namespace {

// Trail marks count as well as live cells, so a rectangle holding nothing but trail still gets
// cleared.
bool HoldsCells(const Board& board, const CellRect& rect) {
    return CopyRect(board.Cells, rect).Count() > 0 || CopyRect(board.Trail, rect).Count() > 0;
}

}  // namespace

TBoolField CopyCells(RunControl& run, const CellRect& rect) {
    return run.ReadBoard([&](const Board& board) { return CopyRect(board.Cells, rect); });
}

bool ClearCells(RunControl& run, const CellRect& rect) {
    return run.EditBoard([&](Board& board) {
        // Tested before anything is touched: returning false tells EditBoard that the board is
        // unchanged, so no undo entry is kept.
        if (!HoldsCells(board, rect)) return false;
        ClearRect(board, rect);
        return true;
    });
}

std::optional<CellRect> TurnCells(RunControl& run, const CellRect& rect, Turn turn) {
    std::optional<CellRect> turned;
    // The lambda fills the captured `turned` while the board is held; an empty result doubles as
    // the "nothing changed" answer.
    run.EditBoard([&](Board& board) {
        turned = TurnRect(board, rect, turn);
        return turned.has_value();
    });
    return turned;
}

void PlacePattern(RunControl& run, const TBoolField& pattern, int32_t left, int32_t top) {
    run.EditBoard([&](Board& board) {
        // Reports a change whatever the pattern holds, so even an empty one counts as an edit.
        DrawPattern(board, pattern, left, top);
        return true;
    });
}

std::optional<CellRect> LiveCells(RunControl& run) {
    return run.ReadBoard([](const Board& board) { return LiveBounds(board.Cells); });
}

}  // namespace orvane
