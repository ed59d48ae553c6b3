// SPDX-License-Identifier: GPL-3.0-or-later
// A snapshot of the session's state as a value: what undo keeps of every command, what the tests
// fingerprint, and how a test sets up a state of its own.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/board.h"
#include "core/window.h"
#include "fields/field_kinds.h"
#include "fields/life_rule.h"
#include "potential/potential_state.h"

namespace orvane {

/// What the session keeps itself: the layers (one bit per cell, as the board keeps them), the step
/// counter and the counters, the current field kind and Life's rule. The rest of its state is in
/// its fields.
struct BoardAndCounters {
    Board board;
    int32_t StepNo = 0;
    int32_t PrevPopulation = 0;
    int32_t Births = 0;
    int32_t Deaths = 0;
    FieldKindId Kind = kStartUpFieldKind;
    LifeRule lifeRule = kConwayRule;

    bool operator==(const BoardAndCounters&) const = default;
};

/// The whole state: the session's own part and the potential field's state, which is that of a
/// field with no bodies (G and time 0) when the potential field has never been selected. Taken by
/// Session::Save, put back by Session::Restore.
struct SessionState : BoardAndCounters {
    PotentialState Potential;

    /// The memory the state takes.
    size_t Bytes() const {
        size_t bytes = sizeof(SessionState) + board.Cells.Bytes() + board.Trail.Bytes();
        for (const TBoolField& plane : board.Ages) bytes += plane.Bytes();
        return bytes + Potential.Bytes();
    }
    bool operator==(const SessionState&) const = default;
};

}  // namespace orvane
