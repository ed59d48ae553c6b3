// SPDX-License-Identifier: GPL-3.0-or-later
// What a potential-field step can change, kept at the step's start so that a step given up midway
// can be put back as if it had never begun.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/board.h"
#include "potential_state.h"

namespace orvane {

class CovGravityTrue;

/// The field's state (PotentialState) and the board cells the step may write. A step with the
/// set-up ahead may write any occupied cell, so both layers are kept whole; any other step moves
/// each body by at most one cell along each axis (the loop ends with the sub-step in which a body
/// changed cell), so only the 3 by 3 block around each body's cell on the board is kept, or both
/// layers whole where they take less.
class StepRollback {
public:
    StepRollback(const CovGravityTrue& field, const Board& board);
    void Restore(CovGravityTrue& field, Board& board) const;

private:
    struct CellCopy {
        int32_t column, row;
        uint8_t cell, trail;
    };

    PotentialState field_;
    std::optional<TBoolField> cells_, trail_;
    std::vector<CellCopy> around_;
};

}  // namespace orvane
