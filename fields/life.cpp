// SPDX-License-Identifier: GPL-3.0-or-later
// The plain Life rule (see life.h).
#include "life.h"

#include "life_cases.h"

namespace orvane {

Neighbours WrappedNeighbours(int32_t c, int32_t r, int32_t columns, int32_t rows) {
    const int32_t left = c == 0 ? columns - 1 : c - 1;
    const int32_t right = c == columns - 1 ? 0 : c + 1;
    const int32_t up = r == 0 ? rows - 1 : r - 1;
    const int32_t down = r == rows - 1 ? 0 : r + 1;
    return {{left, left, c, right, right, right, c, left}, {r, up, up, up, r, down, down, down}};
}

CovLife::CovLife(const LifeRule& rule) : cases_(LifeRuleCases(rule)) {}

StepCounts CovLife::Step(Board& board, const StepCounts&, const StepContext&) {
    const int32_t columns = board.ColCount;
    const int32_t rows = board.RowCount;
    TBoolField& Cells = board.Cells;
    TBoolField next(columns, rows);
    StepCounts k;
    for (int32_t c = 0; c < columns; ++c) {
        for (int32_t r = 0; r < rows; ++r) {
            // The block's cells in the order of the rule's cases, row by row from the upper left.
            const Neighbours nb = WrappedNeighbours(c, r, columns, rows);
            const bool alive = Cells[c][r] != 0;
            auto at = [&](int k) { return Cells[nb.col[k]][nb.row[k]] != 0; };
            const bool block[9] = {at(1), at(2), at(3), at(0), alive, at(4), at(7), at(6), at(5)};
            size_t index = 0;
            for (const bool cell : block) index = 2 * index + (cell ? 1 : 0);
            const bool lives = cases_[index];
            if (lives) next[c][r] = 1;
            if (lives && !alive) ++k.Births;
            if (!lives && alive) ++k.Deaths;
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

}  // namespace orvane
