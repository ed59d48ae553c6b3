// One step of a cell rule on a board, with the counters it reports.
#pragma once

#include "fields/orvane.h"
#include "support/fake_window.h"

namespace orvane::testing {

struct Counters {
    int32_t population = -1, births = -1, deaths = -1;
    bool operator==(const Counters&) const = default;
};

inline Counters StepOnce(COrvane& kind, Board& board) {
    FakeWindow window;
    StepContext context{window, 1};
    Counters k;
    kind.Step(context, board.ColCount, board.RowCount, board.Cells, board.Trail, k.population,
              k.births, k.deaths);
    return k;
}

}  // namespace orvane::testing
