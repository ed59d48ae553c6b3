// SPDX-License-Identifier: GPL-3.0-or-later
// One step of a cell rule on a board, with the counters it reports.
#pragma once

#include "fields/field_rule.h"

namespace orvane::testing {

struct Counters {
    int32_t population = -1, births = -1, deaths = -1;
    bool operator==(const Counters&) const = default;
};

inline Counters StepOnce(COrvane& kind, Board& board) {
    const StepCounts k = kind.Step(board, {}, {});
    return {k.Population, k.Births, k.Deaths};
}

}  // namespace orvane::testing
