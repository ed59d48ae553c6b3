// How a long step reaches the one who waits for it: how far it has come, and the request to give it
// up, which it heeds between two of its parts.
#pragma once

#include <atomic>
#include <cstdint>
#include <stdexcept>

namespace orvane {

/// Written by the stepping thread, read by any other at any time (the potential field's sub-steps
/// can run into the millions, its set-up into the thousands of bodies).
struct StepProgress {
    std::atomic<int32_t> done{0};
    std::atomic<int32_t> total{0};
    std::atomic<bool> cancel{false};

    void Report(int32_t doneNow, int32_t totalNow) {
        done.store(doneNow, std::memory_order_relaxed);
        total.store(totalNow, std::memory_order_relaxed);
    }
    bool Cancelled() const { return cancel.load(std::memory_order_relaxed); }
};

/// Thrown by a step given up on request, with everything the step changed put back as it was
/// before the step began.
class StepCancelled : public std::runtime_error {
public:
    StepCancelled() : std::runtime_error("Шаг прерван") {}
};

}  // namespace orvane
