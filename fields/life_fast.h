// SPDX-License-Identifier: GPL-3.0-or-later
// Life under any two-state rule on a torus, computed 64 cells at a time on the board's own
// words, in place, in chunks of columns shared among threads. It gives exactly the plain rule's
// layers and counters.
#pragma once

#include <cstdint>
#include <vector>

#include "cell_kernels.h"
#include "field_rule.h"
#include "life_program.h"
#include "life_rule.h"
#include "workers.h"

namespace orvane {

class CovLifeFast : public COrvane {
public:
    explicit CovLifeFast(int threads = DefaultThreads(), const LifeRule& rule = kConwayRule)
        : workers_(threads), program_(CompileLifeRule(TwoStatePart(rule))),
          states_(rule.generationsStates) {}

    StepCounts Step(Board& board, const StepCounts& last, const StepContext& context) override;

private:
    Workers workers_;
    LifeProgram program_;  // of the rule's two-state part
    int states_;           // the rule's generationsStates
    std::vector<LifeChunk> chunks_;
    // Per chunk: the planes (see LifeColumnSummary) of three consecutive columns in a ring, and
    // those of the two columns beside the chunk.
    std::vector<uint64_t> scratch_;
};

}  // namespace orvane
