// SPDX-License-Identifier: GPL-3.0-or-later
// Life under a two-state rule (Conway's by default: birth on 3, survival on 2 or 3) on a board
// glued at its edges.
#pragma once

#include <bitset>

#include "field_rule.h"
#include "life_rule.h"

namespace orvane {

/// The eight neighbours of (c, r) in the order the Life rule and the vacuum visit them: left, upper
/// left, upper, upper right, right, lower right, lower, lower left, each wrapped at the edges.
struct Neighbours {
    int32_t col[8];
    int32_t row[8];
};
Neighbours WrappedNeighbours(int32_t c, int32_t r, int32_t columns, int32_t rows);

/// The plain Life rule, cell by cell as the rule reads (the two-state part, see life_cases.h: each
/// cell's next state is the rule's for its 3 by 3 block); the reference for any faster version.
///
/// Under a Generations rule of C states an empty cell is born as under the two-state rule (from the
/// count of live neighbours: cells in state 1), a live cell that survives stays live and one that
/// does not starts dying (state 2), and a dying cell of state k goes to k + 1, and empties after
/// state C - 1. The population is the live cells, the births the cells that came alive and the
/// deaths the live cells that started dying, so that births less deaths is the population's
/// growth, as under a two-state rule.
class CovLife : public COrvane {
public:
    explicit CovLife(const LifeRule& rule = kConwayRule);

    StepCounts Step(Board& board, const StepCounts& last, const StepContext& context) override;

private:
    std::bitset<512> cases_;  // LifeRuleCases of the rule's two-state part
    int states_;              // the rule's generationsStates
};

}  // namespace orvane
