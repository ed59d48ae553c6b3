// SPDX-License-Identifier: GPL-3.0-or-later
// A run of many steps (see run_loop.h).
#include "run_loop.h"

namespace orvane {

RunTotals RunSteps(Session& session, const StepSettings& settings, int64_t steps,
                   const std::function<void(const StepReport& report, int64_t done)>& onStep) {
    RunTotals totals;
    for (int64_t done = 1; done <= steps; ++done) {
        // The last step of the run is always computed; so is every shown one.
        const int64_t passed = session.PassOverRepeats(settings, steps - done);
        done += passed;
        totals.passedOver += passed;
        StepReport report = session.DoStep(settings);
        report.passedOver = passed;
        ++totals.computed;
        if (onStep) onStep(report, done);
    }
    return totals;
}

}  // namespace orvane
