// SPDX-License-Identifier: GPL-3.0-or-later
// Finding where the sub-steps of a step start to repeat themselves, so that whole periods of them
// can be passed over with the same result.
#pragma once

#include <cstdint>

#include "fast_field.h"

namespace orvane::potential_detail {

/// A sub-step is a function of the bodies (as the fast field holds them), the time and the
/// sub-step budget alone: clusters and scratch are made afresh in each. So once the state after
/// sub-step k equals, bit for bit, the one after sub-step k - p, every later sub-step repeats
/// with period p. Touching bodies at rest come to such a repeat with their time standing still:
/// each sub-step exchanges and aligns their velocities and advances them by a contact time of
/// zero. The repeat is found by Brent's method: one saved state, compared after every sub-step
/// and replaced after 1, 2, 4, ... sub-steps.
class SubStepRepeat {
public:
    /// After sub-step k (one that moved no body into another cell): how many of the sub-steps to
    /// come may be passed over, whole periods all before the loop's bounds (the least budget seen
    /// in one period, and limit) could end it; 0 until a repeat is found and afterwards.
    int64_t After(const FastField& field, double time, int32_t subSteps, int32_t k, int32_t limit);

private:
    void Save(const FastField& field, double time, int32_t subSteps);

    BodiesState saved_;
    double time_ = 0;
    int32_t subSteps_ = 0;
    bool started_ = false;
    bool found_ = false;
    // Sub-steps since the state was saved, the count at which it is saved again, and the least
    // budget the loop tested against since then.
    int64_t length_ = 0;
    int64_t power_ = 1;
    int32_t leastBudget_ = 0;
};

}  // namespace orvane::potential_detail
