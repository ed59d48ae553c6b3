// SPDX-License-Identifier: GPL-3.0-or-later
// The plain gravity rule (see gravity.h).
#include "gravity.h"

namespace orvane {

StepCounts CovGravity::Step(Board& board, const StepCounts&, const StepContext&) {
    const int32_t columns = board.ColCount;
    const int32_t rows = board.RowCount;
    TBoolField& Cells = board.Cells;
    for (int32_t c = 0; c < columns; ++c) {
        TBoolField::Column column = Cells[c];
        // Going upward lets a gap climb through the cells above it: 1, 1, 0, 0 from the top
        // becomes 0, 1, 1, 0.
        for (int32_t p = rows - 1; p >= 0; --p) {
            const int32_t q = p == 0 ? rows - 1 : p - 1;
            // Both values are read first, since the second write needs the pair as it was.
            const bool a = column[p];
            const bool b = column[q];
            column[p] = a || b;
            column[q] = a && b;
        }
    }
    StepCounts k;
    k.Population = static_cast<int32_t>(Cells.Count());
    return k;
}

}  // namespace orvane
