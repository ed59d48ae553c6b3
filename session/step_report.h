// SPDX-License-Identifier: GPL-3.0-or-later
// What one step tells whoever asked for it: whether it was shown and the counts it left, so that a
// host learns them without watching the window's indicator or parsing its status texts.
#pragma once

#include <cstdint>

namespace orvane {

struct StepReport {
    /// The show-every text showed the step: the status texts, the indicator and the repaint were
    /// written for it.
    bool shown = false;
    /// The step counter after the step.
    int32_t stepNo = 0;
    int32_t population = 0;
    /// Life and Gravity: the cells born and died in the step (the potential field: 0).
    int32_t births = 0;
    int32_t deaths = 0;
    /// The potential field: its clusters after the step (Life and Gravity: 0).
    int32_t clusters = 0;
    /// The steps counted without computing them just before this one, since the board repeats
    /// (see Session::PassOverRepeats); 0 for a step asked for alone.
    int64_t passedOver = 0;

    bool operator==(const StepReport&) const = default;
};

}  // namespace orvane
