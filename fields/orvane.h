// The field-kind interface: one operation, Step, that advances the board by one step of the kind's
// rule and reports the step's counters.
#pragma once

#include <cstdint>

#include "core/board.h"
#include "core/window.h"

namespace orvane {

/// What a step may read and write besides the board: the window (status texts, the show-every
/// text, the set-up dialogs) and the number of the step under way.
struct StepContext {
    IWindow& window;
    int32_t StepNo;
};

/// Base of all field kinds. Step may change any element of either layer in place but never resizes
/// them; both layers have exactly columns by rows elements.
class COrvane {
public:
    virtual ~COrvane() = default;
    virtual void Step(StepContext& context, int32_t columns, int32_t rows, TBoolField& Cells,
                      TBoolField& Trail, int32_t& Population, int32_t& Births,
                      int32_t& Deaths) = 0;
};

}  // namespace orvane
