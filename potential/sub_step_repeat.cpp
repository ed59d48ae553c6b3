// SPDX-License-Identifier: GPL-3.0-or-later
// Brent's cycle finding over the sub-steps' states (see sub_step_repeat.h).
#include "sub_step_repeat.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace orvane::potential_detail {

void SubStepRepeat::Save(const FastField& field, double time, int32_t subSteps) {
    field.Save(saved_);
    time_ = time;
    subSteps_ = subSteps;
    length_ = 0;
    leastBudget_ = std::numeric_limits<int32_t>::max();
}

int64_t SubStepRepeat::After(const FastField& field, double time, int32_t subSteps, int32_t k,
                             int32_t limit) {
    if (found_) return 0;
    if (!started_) {
        started_ = true;
        Save(field, time, subSteps);
        return 0;
    }
    ++length_;
    // The loop goes on after sub-step k while k is below the budget the sub-step left.
    leastBudget_ = std::min(leastBudget_, subSteps);
    // The time first: while the bodies move it differs at every sub-step.
    if (std::bit_cast<uint64_t>(time) == std::bit_cast<uint64_t>(time_) && subSteps == subSteps_ &&
        field.Same(saved_)) {
        found_ = true;
        // Every sub-step passed over must be one the loop would have run: its count less one
        // below both bounds, which holds up to the last count equal to the least of them.
        const int64_t room = int64_t{std::min(leastBudget_, limit)} - k;
        return room > 0 ? room / length_ * length_ : 0;
    }
    if (length_ == power_) {
        Save(field, time, subSteps);
        power_ *= 2;
    }
    return 0;
}

}  // namespace orvane::potential_detail
