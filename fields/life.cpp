// SPDX-License-Identifier: GPL-3.0-or-later
// The plain Life rule (see life.h).
#include "life.h"

#include "life_cases.h"

namespace orvane {

// Wraps one step only, so c and r must lie on the board: column 0 of 5 gets left 4 and right 1.
// With two columns or fewer, entries repeat.
Neighbours WrappedNeighbours(int32_t c, int32_t r, int32_t columns, int32_t rows) {
    const int32_t left = c == 0 ? columns - 1 : c - 1;
    const int32_t right = c == columns - 1 ? 0 : c + 1;
    const int32_t up = r == 0 ? rows - 1 : r - 1;
    const int32_t down = r == rows - 1 ? 0 : r + 1;
    return {{left, left, c, right, right, right, c, left}, {r, up, up, up, r, down, down, down}};
}

CovLife::CovLife(const LifeRule& rule)
    : cases_(LifeRuleCases(TwoStatePart(rule))), states_(rule.generationsStates) {}

StepCounts CovLife::Step(Board& board, const StepCounts&, const StepContext&) {
    const int32_t columns = board.ColCount;
    const int32_t rows = board.RowCount;
    const bool generations = states_ > 2;
    if (generations) SetBoardStates(board, states_);
    Board next = board;
    StepCounts k;
    for (int32_t c = 0; c < columns; ++c) {
        for (int32_t r = 0; r < rows; ++r) {
            // The block's live cells in the order of the rule's cases, row by row from the upper
            // left; a dying cell is not live.
            const Neighbours nb = WrappedNeighbours(c, r, columns, rows);
            const bool alive = board.Cells[c][r] != 0;
            auto at = [&](int i) { return board.Cells[nb.col[i]][nb.row[i]] != 0; };
            const bool block[9] = {at(1), at(2), at(3), at(0), alive, at(4), at(7), at(6), at(5)};
            size_t index = 0;
            for (const bool cell : block) index = 2 * index + (cell ? 1 : 0);
            const bool lives = cases_[index];
            // Under Generations a live cell that does not survive starts dying (state 2), and a
            // dying one ages, emptying after the last state; neither is born.
            const int state = generations ? CellState(board, c, r) : (alive ? 1 : 0);
            int after = lives ? 1 : 0;
            if (state == 1 && !lives && generations) after = 2;
            if (state >= 2) after = state + 1 < states_ ? state + 1 : 0;
            SetCellState(next, c, r, after);
            if (after == 1 && state != 1) ++k.Births;
            if (state == 1 && after != 1) ++k.Deaths;
            if (after == 1) ++k.Population;
        }
    }
    board = std::move(next);
    return k;
}

}  // namespace orvane
