// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the step's report and of the run loop a host without a window steps with: what each
// step reports, and a run that passes over the periods of a repeating board ending where stepping
// every step ends.
#include <gtest/gtest.h>

#include <vector>

#include "session/headless_window.h"
#include "session/run_loop.h"
#include "session/session.h"
#include "support/edit_state.h"

using namespace orvane;
using namespace orvane::testing;

namespace {

// A blinker on a Life board of 7 by 6: the board repeats every 2 steps from the first on.
void Blinker(Session& session) {
    session.SelectFieldKind(FieldKindId::Life);
    session.Resize(7, 6);
    EditBoard(session, [](Board& b) { b.Cells[2][3] = b.Cells[3][3] = b.Cells[4][3] = 1; });
}

TEST(StepReport, TellsWhetherTheStepWasShownAndItsCounts) {
    HeadlessWindow window;
    Session session(window, Rules::Fast, 1);
    Blinker(session);
    const StepReport first = session.DoStep({"2", false});
    EXPECT_FALSE(first.shown);
    EXPECT_EQ(first.stepNo, 1);
    EXPECT_EQ(first.population, 3);
    EXPECT_EQ(first.births, 2);
    EXPECT_EQ(first.deaths, 2);
    EXPECT_EQ(first.clusters, 0);
    EXPECT_EQ(first.passedOver, 0);
    const StepReport second = session.DoStep({"2", false});
    EXPECT_TRUE(second.shown);
    EXPECT_EQ(second.stepNo, 2);
    EXPECT_EQ(session.DoClosingStep({"2", false}), second);
}

TEST(StepReport, CountsThePotentialFieldsClusters) {
    HeadlessWindow window;
    Session session(window, Rules::Fast, 1);
    session.SelectFieldKind(FieldKindId::Potential);
    session.Resize(4, 4);
    // Two bodies in neighbouring cells touch at once: one cluster.
    EditBoard(session, [](Board& b) { b.Cells[1][1] = b.Cells[2][1] = 1; });
    const StepReport report = session.DoStep({"1", false});
    EXPECT_TRUE(report.shown);
    EXPECT_EQ(report.population, 2);
    EXPECT_EQ(report.clusters, session.Births());
    EXPECT_EQ(report.clusters, 1);
    EXPECT_EQ(report.births, 0);
    EXPECT_EQ(report.deaths, 0);
}

struct RunOutcome {
    std::vector<StepReport> shown;
    std::vector<int64_t> done;
    RunTotals totals;
    int64_t passedInReports = 0;
    int32_t stepNo = 0;
    std::vector<std::string> rows;
};

RunOutcome RunBlinker(int64_t steps, const StepSettings& settings, bool ahead) {
    HeadlessWindow window;
    Session session(window, Rules::Fast, 1);
    Blinker(session);
    RunOutcome run;
    const auto onStep = [&](const StepReport& report, int64_t done) {
        if (report.shown)
            run.shown.push_back({report.shown, report.stepNo, report.population, report.births,
                                 report.deaths, report.clusters, 0});
        run.done.push_back(done);
        run.passedInReports += report.passedOver;
    };
    if (ahead) {
        run.totals = RunSteps(session, settings, steps, onStep);
    } else {
        for (int64_t i = 1; i <= steps; ++i) onStep(session.DoStep(settings), i);
    }
    run.stepNo = session.StepNo();
    for (int32_t r = 0; r < session.board().RowCount; ++r) {
        std::string row;
        for (int32_t c = 0; c < session.board().ColCount; ++c)
            row += session.board().Cells[c][r] ? 'o' : '.';
        run.rows.push_back(row);
    }
    return run;
}

TEST(RunSteps, PassesOverRepeatsAndShowsWhatSteppingShows) {
    // 1001 steps end on the blinker's other phase than 1000: the last step is computed either way.
    for (const int64_t steps : {1000, 1001}) {
        const RunOutcome stepped = RunBlinker(steps, {"100", false}, false);
        const RunOutcome ahead = RunBlinker(steps, {"100", false}, true);
        EXPECT_EQ(ahead.shown, stepped.shown) << steps;
        ASSERT_EQ(ahead.shown.size(), 10u);
        EXPECT_EQ(ahead.stepNo, steps);
        EXPECT_EQ(ahead.rows, stepped.rows) << steps;
        EXPECT_GT(ahead.totals.passedOver, 0);
        EXPECT_EQ(ahead.totals.passedOver, ahead.passedInReports);
        EXPECT_EQ(ahead.totals.computed + ahead.totals.passedOver, steps);
        EXPECT_EQ(static_cast<int64_t>(ahead.done.size()), ahead.totals.computed);
        EXPECT_EQ(ahead.done.back(), steps);
    }
}

TEST(RunSteps, ComputesEveryStepWithTheVacuumOnOrNoneAtAll) {
    const RunOutcome vacuum = RunBlinker(50, {"0", true}, true);
    EXPECT_EQ(vacuum.totals.computed, 50);
    EXPECT_EQ(vacuum.totals.passedOver, 0);
    EXPECT_TRUE(vacuum.shown.empty());
    const RunOutcome none = RunBlinker(0, {"1", false}, true);
    EXPECT_EQ(none.totals.computed, 0);
    EXPECT_EQ(none.stepNo, 0);
}

}  // namespace
