// SPDX-License-Identifier: GPL-3.0-or-later
// The live chart's data: only shown steps add points, the series follow the field kind, and the
// number of points stays bounded.
#include <gtest/gtest.h>

#include <cmath>

#include "session/chart_data.h"
#include "session/session.h"
#include "support/edit_state.h"
#include "support/fake_window.h"

using namespace orvane;
using namespace orvane::testing;
using K = orvane::MessageKey;

namespace {

// A window with the chart shown: every shown step's figures go into the chart.
class ChartWindow : public FakeWindow {
public:
    // The session asks this before it hands over a step's figures, so a hidden chart gets none.
    bool WantsStepFigures() override { return shown; }
    void StepShown(const StepFigures& f) override { chart.Add(f); }

    bool shown = true;
    // Holds at most 8 points per series.
    ChartData chart{8};
};

}  // namespace

TEST(ChartData, ShownStepsOfLifeAddPopulationBirthsAndDeaths) {
    ChartWindow window;
    Session session(window);
    session.SelectFieldKind(FieldKindId::Life);
    for (auto [c, r] : {std::pair{10, 9}, {10, 10}, {10, 11}}) session.ToggleCell(c, r);
    window.showStep = "2";
    for (int i = 0; i < 6; ++i) session.DoStep(StepSettings::From(window));
    const auto& series = window.chart.AllSeries();
    ASSERT_EQ(series.size(), 3u);
    EXPECT_EQ(series[0].name, Message(K::ChartPopulation));
    ASSERT_EQ(series[0].points.size(), 3u);  // steps 2, 4 and 6
    EXPECT_EQ(series[0].points[1].x, 4);
    EXPECT_EQ(series[0].points[1].y, 3);
    EXPECT_EQ(series[1].points[1].y, 2);
    EXPECT_EQ(series[2].points[1].y, 2);
    EXPECT_EQ(window.chart.XTitle(), Message(K::ChartStep));
}

// The series exist from the start, before a point is added, so the first one can be read here even
// though the hidden chart received nothing.
TEST(ChartData, NothingIsAddedWhileHidden) {
    ChartWindow window;
    window.shown = false;
    Session session(window);
    session.SelectFieldKind(FieldKindId::Gravity);
    session.DoStep(StepSettings::From(window));
    EXPECT_TRUE(window.chart.AllSeries()[0].points.empty());
}

TEST(ChartData, PotentialFieldChartsEnergyMomentumAndClustersAgainstTime) {
    ChartWindow window;
    window.pointAnswers = {{"", PointAnswer::All},
                           {"", PointAnswer::All},
                           {"2", PointAnswer::All},
                           {"1,5", PointAnswer::All},
                           {"-0,25", PointAnswer::All}};
    Session session(window);
    session.SelectFieldKind(FieldKindId::Potential);
    EditBoard(session, [&](Board& b) { b.Cells[5][5] = 1; });
    session.DoStep(StepSettings::From(window));
    session.DoStep(StepSettings::From(window));
    const auto& series = window.chart.AllSeries();
    ASSERT_EQ(series[0].points.size(), 2u);
    EXPECT_EQ(window.chart.XTitle(), Message(K::ChartTime));
    EXPECT_EQ(series[0].points[1].x, session.PotentialField()->Time);
    // The status bar rounds every term to ten decimals; so does the chart.
    EXPECT_NEAR(series[0].points[1].y, 2.3125, 1e-9);  // m v^2 / 2 of the lone body
    EXPECT_NEAR(series[1].points[1].y, std::hypot(3.0, -0.5), 1e-9);
    EXPECT_EQ(series[2].points[1].y, 0);
}

TEST(ChartData, StaysBoundedAndStartsAfreshForAnotherKindOrAnEarlierStep) {
    ChartData chart(8);
    StepFigures f;
    f.Kind = FieldKindId::Life;
    for (int i = 1; i <= 100; ++i) {
        f.StepNo = i;
        f.Population = i;
        chart.Add(f);
        ASSERT_LE(chart.AllSeries()[0].points.size(), 8u);
    }
    const auto& points = chart.AllSeries()[0].points;
    EXPECT_EQ(points.front().x, 1);
    EXPECT_EQ(points.back().x, 100);
    f.StepNo = 1;  // a cleared board counts from 1 again
    chart.Add(f);
    EXPECT_EQ(chart.AllSeries()[0].points.size(), 1u);
    f.Kind = FieldKindId::Potential;
    chart.Add(f);
    EXPECT_EQ(chart.Kind(), FieldKindId::Potential);
    EXPECT_EQ(chart.AllSeries()[0].name, Message(K::ChartEnergy));
}

TEST(ChartData, ClearStartsTheGivenKindsSeriesWithNoPoints) {
    ChartData chart(8);
    StepFigures f;
    f.Kind = FieldKindId::Life;
    f.StepNo = 1;
    chart.Add(f);
    struct Case {
        FieldKindId kind;
        MessageKey x;
        std::vector<MessageKey> names;
    };
    const std::vector<MessageKey> cells{K::ChartPopulation, K::ChartBirths, K::ChartDeaths};
    for (const Case& c : {Case{FieldKindId::Potential,
                               K::ChartTime,
                               {K::ChartEnergy, K::ChartMomentum, K::ChartClusters}},
                          Case{FieldKindId::Gravity, K::ChartStep, cells},
                          Case{FieldKindId::Life, K::ChartStep, cells}}) {
        chart.Clear(c.kind);
        EXPECT_EQ(chart.Kind(), c.kind);
        EXPECT_EQ(chart.XTitle(), Message(c.x));
        ASSERT_EQ(chart.AllSeries().size(), c.names.size());
        for (size_t i = 0; i < c.names.size(); ++i) {
            EXPECT_EQ(chart.AllSeries()[i].name, Message(c.names[i]));
            EXPECT_TRUE(chart.AllSeries()[i].points.empty());
        }
        EXPECT_TRUE(chart.Table().empty());
    }
}
