// SPDX-License-Identifier: GPL-3.0-or-later
// The answers of the potential field's set-up: those carried from one point to the next, and what a
// set-up given up to let a command have the board keeps, so that the step taken again afterwards
// does not ask again what was answered.
#pragma once

#include <string>
#include <vector>

#include "bodies.h"
#include "core/color.h"

namespace orvane::potential_detail {

/// The answers carried from one point to the next, and which questions are still asked. A question
/// answered "for all" is not asked again; its last answer serves every following point.
struct PointAnswers {
    std::string name;  // Windows-1251
    TColor color = clBlack;
    double mass = 1;
    double vx = 0;
    double vy = 0;
    bool askName = true;
    bool askColor = true;
    bool askMass = true;
    bool askVX = true;
    bool askVY = true;
};

/// A set-up given up partway: G, the answers as they stood, the point dialog's edit text, and the
/// bodies placed, in the order of their cells (column by column, each from the top). Taken up
/// again, a point whose cell is still occupied gets its body back unasked; a new point is asked as
/// the carried answers say.
struct SetUpAnswers {
    double G = 1;
    PointAnswers carried;
    std::string edit;
    std::vector<CObj> placed;
};

}  // namespace orvane::potential_detail
