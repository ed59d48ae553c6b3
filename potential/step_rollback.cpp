// SPDX-License-Identifier: GPL-3.0-or-later
// Putting back a potential-field step that was given up (see step_rollback.h).
#include "step_rollback.h"

#include "potential_field.h"

namespace orvane {

StepRollback::StepRollback(const CovGravityTrue& field, const Board& board)
    : field_(PotentialState::Save(field)) {
    const TBoolField& Cells = board.Cells;
    const TBoolField& Trail = board.Trail;
    // The blocks around the bodies, unless the whole layers take less (a crowded board).
    const size_t blocks = field.Bodies ? 9 * field.Bodies->size() * sizeof(CellCopy) : 0;
    if (!field.Bodies || blocks >= Cells.Bytes() + Trail.Bytes()) {
        cells_ = Cells;
        trail_ = Trail;
        return;
    }
    for (const CObj& b : *field.Bodies) {
        for (int64_t c = int64_t{b.X} - 1; c <= int64_t{b.X} + 1; ++c) {
            for (int64_t r = int64_t{b.Y} - 1; r <= int64_t{b.Y} + 1; ++r) {
                if (!board.Contains(c, r)) continue;
                const auto column = static_cast<int32_t>(c);
                const auto row = static_cast<int32_t>(r);
                around_.push_back({column, row, Cells[column][row], Trail[column][row]});
            }
        }
    }
}

void StepRollback::Restore(CovGravityTrue& field, Board& board) const {
    TBoolField& Cells = board.Cells;
    TBoolField& Trail = board.Trail;
    field_.Restore(field);
    if (cells_) {
        Cells = *cells_;
        Trail = *trail_;
    }
    for (const CellCopy& k : around_) {
        Cells[k.column][k.row] = k.cell;
        Trail[k.column][k.row] = k.trail;
    }
}

}  // namespace orvane
