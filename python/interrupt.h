// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+C during a step that runs without the interpreter's lock: while a guard lives, SIGINT gives
// the guarded steps up (StepProgress::cancel) and then goes on to the handler that was there
// before (the interpreter's, which raises KeyboardInterrupt once the lock is back). The first
// guard puts the module's handler in front of the interpreter's, where it stays, handing every
// SIGINT on, so that a guard costs one look at the handler and steps on several threads share it.
#pragma once

#include "core/progress.h"

namespace orvane::python {

class InterruptGuard {
public:
    /// Clears the step's cancel request and listens for SIGINT on its behalf. At most
    /// kGuardedSteps steps are listened for at once; a step beyond them runs unguarded.
    explicit InterruptGuard(StepProgress& progress);
    ~InterruptGuard();
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

    static constexpr int kGuardedSteps = 64;

private:
    int slot_ = -1;
};

}  // namespace orvane::python
