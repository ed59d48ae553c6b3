// SPDX-License-Identifier: GPL-3.0-or-later
// The fast Life rule held to the plain one: the same counters and the same board, every state of
// every cell, step after step.
#pragma once

#include <gtest/gtest.h>

#include "fields/life.h"
#include "fields/life_fast.h"
#include "support/step_once.h"

namespace orvane::testing {

inline void ExpectSameSteps(const LifeRule& rule, int threads, const Board& start, int steps) {
    CovLife plain(rule);
    CovLifeFast fast(threads, rule);
    Board a = start, b = start;
    for (int step = 0; step < steps; ++step) {
        ASSERT_EQ(StepOnce(plain, a), StepOnce(fast, b)) << "step " << step;
        ASSERT_TRUE(a == b) << "step " << step;
    }
}

}  // namespace orvane::testing
