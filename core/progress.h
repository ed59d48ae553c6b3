// SPDX-License-Identifier: GPL-3.0-or-later
// How a long step reaches the one who waits for it: how far it has come, and the requests to give
// it up, which it heeds between two of its parts.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/message.h"

namespace orvane {

/// Written by the stepping thread, read by any other at any time (the potential field's sub-steps
/// can run into the millions, its set-up into the thousands of bodies).
struct StepProgress {
    /// What the step is doing: its set-up (done and total count bodies), its sub-steps (they count
    /// sub-steps), or nothing that reports.
    enum Phase : int32_t { Quiet, SetUp, SubSteps };

    std::atomic<int32_t> phase{Quiet};
    std::atomic<int32_t> done{0};
    std::atomic<int32_t> total{0};
    /// Counts the steps begun, so that a watcher tells one long step from several short ones.
    std::atomic<uint32_t> serial{0};
    /// Give the step up for good, set-up and all.
    std::atomic<bool> cancel{false};
    /// Give the sub-steps up, since a command needs the board; the step is taken again afterwards.
    /// A set-up is not given up for it: its answers would have to be asked again.
    std::atomic<bool> preempt{false};

    void Report(Phase phaseNow, int32_t doneNow, int32_t totalNow) {
        phase.store(phaseNow, std::memory_order_relaxed);
        done.store(doneNow, std::memory_order_relaxed);
        total.store(totalNow, std::memory_order_relaxed);
    }
    bool Cancelled() const { return cancel.load(std::memory_order_relaxed); }
    bool Preempted() const { return Cancelled() || preempt.load(std::memory_order_relaxed); }
};

/// Thrown by a step given up on request, with everything the step changed put back as it was
/// before the step began.
class StepCancelled : public MessageError {
public:
    StepCancelled() : MessageError(Message(MessageKey::StepCancelled)) {}
};

}  // namespace orvane
