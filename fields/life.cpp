// SPDX-License-Identifier: GPL-3.0-or-later
// The plain Life rule (see life.h).
#include "life.h"

namespace orvane {

Neighbours WrappedNeighbours(int32_t c, int32_t r, int32_t columns, int32_t rows) {
    const int32_t left = c == 0 ? columns - 1 : c - 1;
    const int32_t right = c == columns - 1 ? 0 : c + 1;
    const int32_t up = r == 0 ? rows - 1 : r - 1;
    const int32_t down = r == rows - 1 ? 0 : r + 1;
    return {{left, left, c, right, right, right, c, left}, {r, up, up, up, r, down, down, down}};
}

StepCounts CovLife::Step(Board& board, const StepCounts&, const StepContext&) {
    if (rule_.generationsStates > 2) return StepGenerations(board);
    const int32_t columns = board.ColCount;
    const int32_t rows = board.RowCount;
    TBoolField& Cells = board.Cells;
    TBoolField next(columns, rows);
    StepCounts k;
    for (int32_t c = 0; c < columns; ++c) {
        for (int32_t r = 0; r < rows; ++r) {
            const Neighbours nb = WrappedNeighbours(c, r, columns, rows);
            int n = 0;
            for (int k = 0; k < 8; ++k) n += Cells[nb.col[k]][nb.row[k]] ? 1 : 0;
            if (Cells[c][r]) {
                if (rule_.survival & (1u << n))
                    next[c][r] = 1;
                else
                    ++k.Deaths;
            } else if (rule_.birth & (1u << n)) {
                next[c][r] = 1;
                ++k.Births;
            }
        }
    }
    for (int32_t c = 0; c < columns; ++c) {
        for (int32_t r = 0; r < rows; ++r) {
            Cells[c][r] = next[c][r];
            if (next[c][r]) ++k.Population;
        }
    }
    return k;
}

StepCounts CovLife::StepGenerations(Board& board) const {
    const int32_t columns = board.ColCount;
    const int32_t rows = board.RowCount;
    const int states = rule_.generationsStates;
    SetBoardStates(board, states);
    Board next = board;
    StepCounts k;
    for (int32_t c = 0; c < columns; ++c) {
        for (int32_t r = 0; r < rows; ++r) {
            const Neighbours nb = WrappedNeighbours(c, r, columns, rows);
            int n = 0;
            for (int i = 0; i < 8; ++i) n += CellState(board, nb.col[i], nb.row[i]) == 1 ? 1 : 0;
            const int state = CellState(board, c, r);
            int after = 0;
            if (state == 0) {
                if (rule_.birth & (1u << n)) {
                    after = 1;
                    ++k.Births;
                }
            } else if (state == 1) {
                if (rule_.survival & (1u << n)) {
                    after = 1;
                } else {
                    after = 2;
                    ++k.Deaths;
                }
            } else {
                after = state + 1 < states ? state + 1 : 0;
            }
            SetCellState(next, c, r, after);
            if (after == 1) ++k.Population;
        }
    }
    board = std::move(next);
    return k;
}

}  // namespace orvane
