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

}  // namespace orvane
