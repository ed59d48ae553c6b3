// SPDX-License-Identifier: GPL-3.0-or-later
// Where the Reset command goes back to: the board as it was before the first step after its last
// change other than a step (a stroke, an edit, Clear, Spray, a load, resizing, a field-kind
// selection, Life's rule, undo), with its step counter and the status texts of that moment.
#pragma once

#include <atomic>
#include <optional>

#include "control/history.h"
#include "control/step_window.h"
#include "core/window.h"

namespace orvane {

/// Guarded by the board lock, except Available.
class ResetPoint {
public:
    /// The board has changed other than by a step: the next step keeps the board as it is then.
    void Changed() {
        changed_ = true;
        available_.store(false);
    }
    /// Called before every step: the first since the last change keeps the session and texts.
    void BeforeStep(const Session& session, const StepStatusTexts& texts);
    /// Whether there is a kept state the board has stepped away from; any thread.
    bool Available() const { return available_.load(); }
    /// Puts the kept state back and writes its status texts to window; false (nothing changed)
    /// when there is none. The board counts as changed afterwards.
    bool Restore(Session& session, IStatusView& window);

private:
    std::optional<SessionState> start_;
    StepStatusTexts texts_;
    /// True from a change to the next step; a fresh board has not stepped yet either.
    bool changed_ = true;
    std::atomic<bool> available_{false};
};

}  // namespace orvane
