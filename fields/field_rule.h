// SPDX-License-Identifier: GPL-3.0-or-later
// The field-kind interface: one operation, Step, that advances the board by one step of the kind's
// rule and returns the step's counters; and the choice between a kind's plain and fast rules.
#pragma once

#include <cstdint>

#include "core/board.h"
#include "core/numtext.h"
#include "core/progress.h"
#include "core/setup_questions.h"

namespace orvane {

/// The counters a step reports: the population after it, and the births and deaths of the cell
/// rules (the potential field reports its clusters as births and leaves deaths as they were).
struct StepCounts {
    int32_t Population = 0;
    int32_t Births = 0;
    int32_t Deaths = 0;
};

/// What a step may use besides the board: where to report progress and look for the request to
/// give up (may be null), and whom the potential field's set-up asks (null for a field that has
/// its bodies, and for the cell rules).
struct StepContext {
    StepProgress* progress = nullptr;
    ISetUpQuestions* questions = nullptr;
    /// The step is one the status bar shows: a kind whose figures for it take long (the potential
    /// field's sums over every pair of bodies) takes them within the step, so that giving the
    /// step up puts them back with it.
    bool shown = false;
    /// How the set-up's questions write their preset reals: the session's number format.
    NumberFormat format = {};
};

/// Which rules a field kind runs: the fast ones, or the plain ones, which follow the rules as they
/// are written and are the reference the fast ones are checked against (the same results, to the
/// last bit).
enum class Rules { Fast, Plain };

/// Base of all field kinds.
class COrvane {
public:
    virtual ~COrvane() = default;
    /// One step of the rule. It may change any cell of either layer in place but never resizes
    /// them. `last` holds the counters of the step before. A step given up on request throws
    /// StepCancelled with the board and the kind's own state as they were before it.
    virtual StepCounts Step(Board& board, const StepCounts& last, const StepContext& context) = 0;
};

}  // namespace orvane
