// The field-kind interface: one operation, Step, that advances the board by one step of the kind's
// rule and reports the step's counters.
#pragma once

#include <atomic>
#include <cstdint>
#include <stdexcept>

#include "core/board.h"
#include "core/window.h"

namespace orvane {

/// How far a long step has come, written by the stepping thread and read by the window's thread
/// while it waits (the potential field's sub-steps can run into the millions); and the request to
/// give the step up, which a long step heeds between its sub-steps.
struct StepProgress {
    std::atomic<int32_t> done{0};
    std::atomic<int32_t> total{0};
    std::atomic<bool> cancel{false};

    void Report(int32_t doneNow, int32_t totalNow) {
        done.store(doneNow, std::memory_order_relaxed);
        total.store(totalNow, std::memory_order_relaxed);
    }
};

/// Thrown by a step given up on request, with everything the step changed put back as it was
/// before the step began.
class StepCancelled : public std::runtime_error {
public:
    StepCancelled() : std::runtime_error("Шаг прерван") {}
};

/// What a step may read and write besides the board: the window (status texts, the show-every
/// text, the set-up dialogs), the number of the step under way, and where to report progress.
struct StepContext {
    IWindow& window;
    int32_t StepNo;
    StepProgress* progress = nullptr;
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
