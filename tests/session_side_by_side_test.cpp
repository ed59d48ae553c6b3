// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of sessions side by side in one process: each owns its random generator and its number
// format, so two sessions stepped on two threads at once give exactly what each gives alone.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "files/formats.h"
#include "session/headless_window.h"
#include "session/load_save.h"
#include "session/run_loop.h"
#include "session/session.h"

using namespace orvane;

namespace {

// Keeps the status texts as a host would; every other member stays the headless default (the
// set-up takes the presets: G 1, mass 1, no velocity, for all points).
class StatusWindow : public HeadlessWindow {
public:
    void SetStatusText(int panel, const Message& text) override { status[panel] = text.Russian(); }
    std::array<std::string, StatusPanelCount> status;
};

// Everything a run leaves: the report and the status texts of every step, the board file of the
// end (layers, counters and bodies) and the generator's state.
struct Outcome {
    std::vector<StepReport> reports;
    std::vector<std::array<std::string, StatusPanelCount>> status;
    std::string board;
    int32_t stepNo = 0, prevPopulation = 0, births = 0, deaths = 0;
    RandomGenerator random;
};

constexpr int64_t kSteps = 500;

// Runs kSteps steps of a new session that `prepare` sets up, its reals written in `format`.
Outcome RunSession(NumberFormat format, const StepSettings& settings,
                   const std::function<void(Session&)>& prepare) {
    StatusWindow window;
    Session session(window, Rules::Fast, 2);
    session.SetFormat(format);
    prepare(session);
    Outcome out;
    RunSteps(session, settings, kSteps, [&](const StepReport& report, int64_t) {
        out.reports.push_back(report);
        out.status.push_back(window.status);
    });
    const CovGravityTrue* potential = session.PotentialFieldCurrent() ? session.PotentialField()
                                                                      : nullptr;
    out.board =
        BoardFileFormat().write({session.board(), potential, session.StepNo(), session.Format()});
    out.stepNo = session.StepNo();
    out.prevPopulation = session.PrevPopulation();
    out.births = session.Births();
    out.deaths = session.Deaths();
    out.random = session.Random();
    return out;
}

// A sprayed Life board with the vacuum on, its reals written with a point.
Outcome VacuumLife() {
    return RunSession({'.'}, {"3", true}, [](Session& session) {
        session.SelectFieldKind(FieldKindId::Life);
        session.Resize(256, 192);
        session.Spray();
    });
}

// The potential field of the clusters example, its reals written with a comma.
Outcome Clusters() {
    return RunSession({','}, {"4", false}, [](Session& session) {
        session.SelectFieldKind(FieldKindId::Potential);
        const FileResult loaded =
            LoadFile(session, ORVANE_SOURCE_DIR "/examples/clusters.ov", BoardFileFormat());
        EXPECT_TRUE(loaded.ok) << loaded.error;
    });
}

void ExpectSame(const Outcome& alone, const Outcome& beside, const char* name) {
    EXPECT_EQ(beside.reports, alone.reports) << name;
    EXPECT_EQ(beside.status, alone.status) << name;
    EXPECT_EQ(beside.board, alone.board) << name;
    EXPECT_EQ(beside.stepNo, alone.stepNo) << name;
    EXPECT_EQ(beside.prevPopulation, alone.prevPopulation) << name;
    EXPECT_EQ(beside.births, alone.births) << name;
    EXPECT_EQ(beside.deaths, alone.deaths) << name;
    EXPECT_TRUE(beside.random == alone.random) << name;
}

TEST(SessionsSideBySide, TwoThreadsGiveWhatEachGivesAlone) {
    const Outcome life = VacuumLife();
    const Outcome clusters = Clusters();
    // The runs did what they are meant to: the vacuum drew, the bodies gathered into clusters,
    // and the shown steps wrote reals in their session's format.
    ASSERT_EQ(life.reports.size(), size_t{kSteps});
    ASSERT_EQ(clusters.reports.size(), size_t{kSteps});
    EXPECT_FALSE(life.random == RandomGenerator());
    EXPECT_GT(life.reports.back().population, 0);
    EXPECT_EQ(clusters.reports.back().population, 8);
    EXPECT_EQ(clusters.reports.back().clusters, 2);
    EXPECT_NE(clusters.status.back()[3].find(','), std::string::npos) << clusters.status.back()[3];
    EXPECT_EQ(clusters.status.back()[3].find('.'), std::string::npos) << clusters.status.back()[3];

    Outcome lifeBeside, clustersBeside;
    std::thread first([&] { lifeBeside = VacuumLife(); });
    std::thread second([&] { clustersBeside = Clusters(); });
    first.join();
    second.join();
    ExpectSame(life, lifeBeside, "Life with the vacuum");
    ExpectSame(clusters, clustersBeside, "the potential field");
}

}  // namespace
