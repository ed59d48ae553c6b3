// SPDX-License-Identifier: GPL-3.0-or-later
// The Gravity rule's fast form, the falling columns: column by column in closed form on the
// board's words, in chunks of columns shared among threads. It gives exactly the plain rule's
// layers and counters.
#pragma once

#include <cstdint>
#include <vector>

#include "field_rule.h"
#include "workers.h"

namespace orvane {

class CovFallingColumnsFast : public COrvane {
public:
    explicit CovFallingColumnsFast(int threads = DefaultThreads()) : workers_(threads) {}

    StepCounts Step(Board& board, const StepCounts& last, const StepContext& context) override;

private:
    Workers workers_;
    std::vector<int64_t> population_;  // each chunk's
};

}  // namespace orvane
