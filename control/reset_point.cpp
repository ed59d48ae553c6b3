// SPDX-License-Identifier: GPL-3.0-or-later
// Where the Reset command goes back to (see reset_point.h).
#include "reset_point.h"

namespace orvane {

void ResetPoint::BeforeStep(const Session& session, const StepStatusTexts& texts) {
    if (!changed_) return;
    start_ = session.Save();
    texts_ = texts;
    changed_ = false;
    available_.store(true);
}

bool ResetPoint::Restore(Session& session, IStatusView& window) {
    if (!start_ || changed_) return false;
    // May refuse a board that has no room now, changing nothing.
    session.Restore(*start_);
    for (size_t panel = 0; panel < texts_.size(); ++panel)
        window.SetStatusText(static_cast<int>(panel), texts_[panel]);
    Changed();
    return true;
}

}  // namespace orvane
