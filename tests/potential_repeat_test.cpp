// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the sub-steps that repeat: the period found and how many sub-steps it lets the loop pass
// over, bounded by the budgets of one period and by the loop's limit; every part of the state
// counts, bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "potential/sub_step_repeat.h"

namespace orvane::potential_detail {
namespace {

// The state after sub-step k: one body's velocity, the time and the budget.
struct State {
    double velocity;
    double time;
    int32_t budget;
};

struct Found {
    int32_t k = 0;       // the sub-step after which the repeat was found, 0 if never
    int64_t passed = 0;  // the sub-steps it lets the loop pass over
};

Found RunUntilRepeat(const std::function<State(int32_t)>& stateAfter, int32_t limit, int32_t last) {
    FastField field;
    SubStepRepeat repeat;
    for (int32_t k = 1; k <= last; ++k) {
        const State s = stateAfter(k);
        field.Load({CObj(3, 4, s.velocity, 0.5, 1, "", 0), CObj(4, 4, 0, 0, 2, "", 0)}, 1);
        if (const int64_t passed = repeat.After(field, s.time, s.budget, k, limit))
            return {k, passed};
    }
    return {};
}

// A state that runs its course for `lead` sub-steps, then repeats with the period.
int32_t Phase(int32_t k, int32_t lead, int32_t period) {
    return k <= lead ? k - lead : (k - lead) % period;
}

TEST(SubStepRepeat, PassesOverWholePeriodsWithinTheBounds) {
    struct Case {
        const char* what;
        int32_t lead, period, limit;
        std::vector<int32_t> budgets;  // by phase within the period
        int32_t bound;                 // what no sub-step passed over may reach
    };
    const Case cases[] = {
        {"budget bounds", 5, 3, 1'000'000, {1000, 1000, 1000}, 1000},
        {"a smaller budget in one phase bounds", 5, 3, 1'000'000, {1000, 700, 1000}, 700},
        {"the limit bounds", 40, 7, 500, {90000, 90000, 90000, 90000, 90000, 90000, 90000}, 500},
        {"period of one", 2, 1, 1'000'000, {50}, 50},
        {"long period", 1000, 2520, 10'000'000, std::vector<int32_t>(2520, 8'000'000), 8'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto state = [&](int32_t k) {
            const int32_t p = Phase(k, c.lead, c.period);
            const int32_t budget = p < 0 ? 1'000'000'000 : c.budgets[static_cast<size_t>(p)];
            return State{0.25 * p, 1e-5, budget};
        };
        const Found found = RunUntilRepeat(state, c.limit, c.bound);
        ASSERT_GT(found.k, c.lead + c.period - 1) << "no repeat found";
        EXPECT_EQ(found.passed % c.period, 0);
        // The loop runs sub-step k + 1 while k is below both bounds: the last one passed over
        // may bring the count up to the bound, and one more period would pass it.
        EXPECT_LE(found.k + found.passed, c.bound);
        EXPECT_GT(found.k + found.passed + c.period, c.bound);
    }
}

TEST(SubStepRepeat, EveryPartOfTheStateCountsBitForBit) {
    struct Case {
        const char* what;
        std::function<State(int32_t)> state;
        int32_t period;  // 0: none to find
    };
    const Case cases[] = {
        {"the time moves on",
         [](int32_t k) {
             return State{0, 1e-6 * k, 100000};
         },
         0},
        {"the bodies change at the same time",
         [](int32_t k) {
             return State{static_cast<double>(k % 4), 0, 100000};
         },
         4},
        {"the budget changes",
         [](int32_t k) {
             return State{0, 0, 100000 + k % 5};
         },
         5},
        {"zero and negative zero differ",
         [](int32_t k) {
             return State{0, k % 2 ? 0.0 : -0.0, 100000};
         },
         2},
        {"a NaN equals itself",
         [](int32_t k) {
             return State{k % 3 == 0 ? std::nan("") : k % 3 * 0.5, 0, 100000};
         },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Found found = RunUntilRepeat(c.state, 100000, 2000);
        if (c.period == 0) {
            EXPECT_EQ(found.k, 0);
            continue;
        }
        ASSERT_GT(found.k, 0);
        EXPECT_EQ(found.passed % c.period, 0);
        EXPECT_LT(100000 - (found.k + found.passed), c.period);
    }
}

}  // namespace
}  // namespace orvane::potential_detail
