// SPDX-License-Identifier: GPL-3.0-or-later
// A run of many steps for a host without a window (the batch runner, a script's module): the steps
// one after another on the caller's thread, the periods of a board that repeats passed over.
#pragma once

#include <cstdint>
#include <functional>

#include "session/session.h"
#include "session/step_report.h"

namespace orvane {

/// What a run did: the steps computed and those counted without computing them.
struct RunTotals {
    int64_t computed = 0;
    int64_t passedOver = 0;
};

/// Runs `steps` steps with the settings given. Before each step, whole periods of a board that
/// repeats are passed over (Session::PassOverRepeats), never the run's last step nor a shown one,
/// so every shown step and the final board are what computing every step gives. After each
/// computed step, onStep (when set) gets its report, whose passedOver holds the steps passed over
/// just before it, and the steps of the run done so far, those passed over included. Counted in
/// 64 bits, so that a run of 2^31 - 1 steps ends. A step's error leaves the run there.
RunTotals RunSteps(Session& session, const StepSettings& settings, int64_t steps,
                   const std::function<void(const StepReport& report, int64_t done)>& onStep = {});

}  // namespace orvane
