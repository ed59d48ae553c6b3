// SPDX-License-Identifier: GPL-3.0-or-later
// One step as the user sees it: the counters, the status texts and notes, the show-every rule, the
// vacuum, Clear and the field-kind selection.
#include <gtest/gtest.h>

#include "core/numtext.h"
#include "core/random.h"
#include "session/session.h"
#include "support/edit_state.h"
#include "support/fake_window.h"

using namespace orvane;
using namespace orvane::testing;
using K = orvane::MessageKey;

namespace {

class SessionTest : public ::testing::Test {
protected:
    SessionTest() : session(window) { session.SelectFieldKind(FieldKindId::Potential); }

    void Set(std::initializer_list<std::pair<int, int>> cells) {
        EditBoard(session, [&](Board& b) {
            for (auto [c, r] : cells) b.Cells[c][r] = 1;
        });
    }
    static Message Counts(int births, int deaths) {
        return Message(K::StatusBirthsDeaths, {births, deaths, births - deaths});
    }

    // Declared before the session, which is built on it: members are constructed in this order and
    // destroyed in reverse, so the window outlives the session.
    FakeWindow window;
    Session session;
};

}  // namespace

TEST_F(SessionTest, StartsNinetyByNinetyWithThePotentialField) {
    EXPECT_EQ(session.board().ColCount, 90);
    EXPECT_EQ(session.board().RowCount, 90);
    EXPECT_EQ(session.board().Cells.Count(), 0);
    EXPECT_TRUE(session.PotentialFieldCurrent());
    EXPECT_EQ(window.caption, Message(K::CaptionPotential));
}

TEST_F(SessionTest, BlinkerNotesBirthThenStationary) {
    session.SelectFieldKind(FieldKindId::Life);
    Set({{10, 9}, {10, 10}, {10, 11}});
    session.DoStep(StepSettings::From(window));
    EXPECT_EQ(window.status[0], Message(K::StatusStep, {1}));
    EXPECT_EQ(window.status[1], Message(K::StatusPopulation, {3}));
    EXPECT_EQ(window.status[2], Counts(2, 2));
    EXPECT_EQ(window.status[3], Message(K::StatusBirthStep, {1}));
    EXPECT_EQ(window.status[5], Message(K::StatusStationaryTitle));
    for (int step = 2; step <= 3; ++step) {
        session.DoStep(StepSettings::From(window));
        EXPECT_EQ(window.status[5], Message(K::StatusStationaryStep, {step}));
    }
    EXPECT_EQ(window.status[4], Message(K::StatusDeathTitle));
}

// The previous population is 0 and the cell is gone after the step, so the notes see 0 and 0 and
// stay silent, although the counters do record the death.
TEST_F(SessionTest, LoneCellDiesWithoutANote) {
    session.SelectFieldKind(FieldKindId::Life);
    Set({{5, 5}});
    session.DoStep(StepSettings::From(window));
    EXPECT_EQ(window.status[2], Counts(0, 1));
    for (int panel = 3; panel <= 5; ++panel)
        EXPECT_EQ(window.status[panel], kInitialStatusTexts[panel]);
}

TEST_F(SessionTest, DiagonalIsBornThenDies) {
    session.SelectFieldKind(FieldKindId::Life);
    Set({{4, 4}, {5, 5}, {6, 6}});
    session.DoStep(StepSettings::From(window));
    EXPECT_EQ(window.status[1], Message(K::StatusPopulation, {1}));
    EXPECT_EQ(window.status[3], Message(K::StatusBirthStep, {1}));
    session.DoStep(StepSettings::From(window));
    EXPECT_EQ(window.status[4], Message(K::StatusDeathStep, {2}));
}

TEST_F(SessionTest, ShowEveryNthStepComparesWithThePreviousStep) {
    session.SelectFieldKind(FieldKindId::Life);
    Set({{10, 9}, {10, 10}, {10, 11}});
    window.showStep = "5";
    for (int i = 1; i <= 7; ++i) session.DoStep(StepSettings::From(window));
    EXPECT_EQ(window.repaints, 1);
    EXPECT_EQ(window.status[0], Message(K::StatusStep, {5}));
    EXPECT_EQ(window.status[5], Message(K::StatusStationaryStep, {5}));
    EditBoard(session, [&](Board& b) { b.Cells.Fill(0); });
    for (int i = 8; i <= 10; ++i) session.DoStep(StepSettings::From(window));
    // Steps 9 and 10 both have no population, so step 10 gets no death note.
    EXPECT_EQ(window.status[0], Message(K::StatusStep, {10}));
    EXPECT_EQ(window.status[4], Message(K::StatusDeathTitle));
    EXPECT_EQ(window.repaints, 2);
}

TEST_F(SessionTest, UnreadableShowEveryStopsOnlyTheDisplay) {
    session.SelectFieldKind(FieldKindId::Life);
    Set({{10, 9}, {10, 10}, {10, 11}});
    for (const char* text : {"0", "abc"}) {
        window.showStep = text;
        const TBoolField before = session.board().Cells;
        const int repaints = window.repaints;
        const Message status0 = window.status[0];
        session.DoStep(StepSettings::From(window));
        EXPECT_FALSE(session.board().Cells == before) << text;
        EXPECT_EQ(window.repaints, repaints) << text;
        EXPECT_EQ(window.status[0], status0) << text;
    }
    EXPECT_EQ(session.StepNo(), 2);
    EXPECT_EQ(session.PrevPopulation(), 3);
    window.showStep = "-3";
    session.DoStep(StepSettings::From(window));
    EXPECT_EQ(window.status[0], Message(K::StatusStep, {3}));
}

TEST_F(SessionTest, IndicatorRedIsTheStepNumber) {
    session.SelectFieldKind(FieldKindId::Gravity);
    for (int i = 0; i < 3; ++i) session.DoStep(StepSettings::From(window));
    // The low byte is the step number exactly; the two higher bytes are just bounded. The last
    // shift has no mask, so it also shows that nothing is set above the third byte.
    EXPECT_EQ(window.indicator & 0xFF, 3u);
    EXPECT_LT((window.indicator >> 8) & 0xFF, 255u);
    EXPECT_LT(window.indicator >> 16, 255u);
}

// The step takes the show-every text and the vacuum from its settings alone: a tool bar read during
// the step fails the test, and what it would say differs from the settings.
TEST(StepSettingsTest, TheStepReadsNothingFromTheToolBar) {
    class NoToolBar : public FakeWindow {
    public:
        std::string ShowStepText() override {
            ADD_FAILURE() << "the step read the show-every box";
            return "0";
        }
        bool VacuumOn() override {
            ADD_FAILURE() << "the step read the vacuum switch";
            return false;
        }
    };
    NoToolBar window;
    Session session(window);
    session.SelectFieldKind(FieldKindId::Life);
    // An empty board: only the vacuum brings cells, and the box's "0" would show nothing.
    int guard = 0;
    while (session.board().Cells.Count() == 0 && ++guard < 1000) session.DoStep({"1", true});
    EXPECT_EQ(session.board().Cells.Count(), 4);
    EXPECT_EQ(window.status[0], Message(K::StatusStep, {session.StepNo()}));

    session.SelectFieldKind(FieldKindId::Potential);
    EditState(session, [](SessionState& state) {
        state.board.Cells.Fill(0);
        state.board.Cells[4][5] = 1;
        state.Potential.G = 1;
        state.Potential.Bodies = {CObj(4, 5, 0, 0, 1, "", 0)};
    });
    session.DoStep({"1", false});
    EXPECT_EQ(window.status[0], Message(K::StatusStep, {session.StepNo()}));
    EXPECT_EQ(window.status[4], Message(K::StatusEnergy, {"0.00000E+000"}));
    EXPECT_EQ(session.board().Cells.Count(), 1);
}

TEST_F(SessionTest, VacuumSeedsTheFourDiagonalsAndCountsFourBirths) {
    session.SelectFieldKind(FieldKindId::Life);
    window.vacuum = true;
    int guard = 0;
    while (session.board().Cells.Count() == 0 && ++guard < 1000)
        session.DoStep(StepSettings::From(window));
    ASSERT_EQ(session.board().Cells.Count(), 4);
    EXPECT_EQ(window.status[1], Message(K::StatusPopulation, {0}));
    EXPECT_EQ(window.status[2], Counts(4, 0));
    // The four cells are the corners of a 3 by 3 square.
    int minC = 90, minR = 90;
    for (int c = 0; c < 90; ++c)
        for (int r = 0; r < 90; ++r)
            if (session.board().Cells[c][r]) minC = std::min(minC, c), minR = std::min(minR, r);
    if (minC + 2 < 90 && minR + 2 < 90) {
        EXPECT_TRUE(session.board().Cells[minC + 2][minR] &&
                    session.board().Cells[minC][minR + 2] &&
                    session.board().Cells[minC + 2][minR + 2]);
    }
    window.vacuum = false;
    session.DoStep(StepSettings::From(window));
    EXPECT_EQ(session.Deaths(), 4);
}

TEST_F(SessionTest, VacuumOnTwoColumnsSetsTwoCellsForFourBirths) {
    session.Resize(2, 30);
    session.SelectFieldKind(FieldKindId::Gravity);
    window.vacuum = true;
    int guard = 0;
    while (session.board().Cells.Count() == 0 && ++guard < 1000)
        session.DoStep(StepSettings::From(window));
    EXPECT_EQ(session.board().Cells.Count(), 2);
    EXPECT_EQ(session.Births(), 4);
}

TEST_F(SessionTest, VacuumOnAFullBoardDrawsNothing) {
    session.Resize(6, 6);
    EditBoard(session, [&](Board& b) { b.Cells.Fill(1); });
    session.SelectFieldKind(FieldKindId::Gravity);
    window.vacuum = true;
    window.showStep = "0";  // no indicator draws either
    RandomGenerator copy = session.Random();
    session.DoStep(StepSettings::From(window));
    EXPECT_EQ(session.Random().NextReal(), copy.NextReal());
    EXPECT_EQ(session.Births(), 0);
}

TEST_F(SessionTest, PotentialFieldShowsClustersAndNoNotes) {
    session.DoStep(StepSettings::From(window));  // the set-up asks for G only: the board is empty
    EXPECT_EQ(window.status[2], Message(K::StatusClusters, {0}));
    EXPECT_EQ(window.status[1], Message(K::StatusPopulation, {0}));
    EXPECT_EQ(window.status[4].Key(), K::StatusEnergy);
}

TEST_F(SessionTest, ClearKeepsPreviousPopulationAndCounters) {
    session.SelectFieldKind(FieldKindId::Life);
    Set({{10, 9}, {10, 10}, {10, 11}});
    session.DoStep(StepSettings::From(window));
    EditBoard(session, [&](Board& b) { b.Trail[1][1] = 1; });
    session.ClearBoard();
    EXPECT_EQ(session.board().Cells.Count() + session.board().Trail.Count(), 0);
    EXPECT_EQ(session.StepNo(), 0);
    EXPECT_EQ(window.status[0], Message(K::StatusStep, {0}));
    EXPECT_EQ(window.status[3], Message());
    EXPECT_EQ(window.status[2], Counts(2, 2));
    EXPECT_EQ(session.PrevPopulation(), 3);
    session.DoStep(StepSettings::From(window));
    EXPECT_EQ(window.status[4], Message(K::StatusDeathStep, {1}));
}

TEST_F(SessionTest, FieldKindSelectionKeepsLifeAndRenewsThePotentialField) {
    session.SelectFieldKind(FieldKindId::Life);
    const COrvane* life = session.FieldKind();
    EXPECT_EQ(window.caption, Message(K::CaptionLife));
    session.SelectFieldKind(FieldKindId::Gravity);
    EXPECT_EQ(window.caption, Message(K::CaptionGravity));
    EXPECT_EQ(window.checkedKind, FieldKindId::Gravity);
    session.SelectFieldKind(FieldKindId::Life);
    EXPECT_EQ(session.FieldKind(), life);
    session.SelectFieldKind(FieldKindId::Potential);
    EditState(session, [](SessionState& state) { state.Potential.Bodies.emplace(); });
    ASSERT_TRUE(session.PotentialField()->Bodies.has_value());
    session.SelectFieldKind(FieldKindId::Potential);
    EXPECT_FALSE(session.PotentialField()->Bodies.has_value());
}

// --- The potential field's panels, written by the driver after the field's step -----------------

namespace {

class PotentialStatusTest : public SessionTest {
protected:
    PotentialStatusTest() { session.SetFormat({'.'}); }
    // A field already set up with these bodies, their cells drawn.
    void Bodies(std::vector<CObj> bodies) {
        EditState(session, [&](SessionState& state) {
            state.Potential.G = 1;
            for (const CObj& b : bodies)
                if (state.board.Contains(b.X, b.Y)) state.board.Cells[b.X][b.Y] = 1;
            state.Potential.Bodies = std::move(bodies);
        });
    }
    void SetStepNo(int32_t stepNo) {
        EditState(session, [&](SessionState& state) { state.StepNo = stepNo; });
    }
    static CObj Body(int32_t x, int32_t y, double vx, double vy, double mass = 1) {
        return CObj(x, y, vx, vy, mass, "", 0);
    }
};

}  // namespace

TEST_F(PotentialStatusTest, PanelsFollowTheDisplayPeriod) {
    window.showStep = "10";
    Bodies({Body(4, 5, 0, 0)});
    SetStepNo(6);
    session.DoStep(StepSettings::From(window));
    EXPECT_EQ(window.status[0], Message(K::StatusStepOf, {7, 3}));
    for (int panel = 3; panel <= 5; ++panel)
        EXPECT_EQ(window.status[panel], kInitialStatusTexts[panel]);

    SetStepNo(9);
    window.statusLog.clear();
    session.DoStep(StepSettings::From(window));
    // The steps left until the next shown step, then the driver's own text on a shown step.
    ASSERT_GE(window.statusLog.size(), 5u);
    EXPECT_EQ(window.statusLog[0], std::pair(0, Message(K::StatusStepOf, {10, 10})));
    EXPECT_EQ(window.status[0], Message(K::StatusStep, {10}));
    EXPECT_EQ(window.status[3], Message(K::StatusTime, {"0.0000E+000"}));
    EXPECT_EQ(window.status[4], Message(K::StatusEnergy, {"0.00000E+000"}));
    EXPECT_EQ(window.status[5], Message(K::StatusMomentum, {"0.00E+000", "0.00E+000"}));
}

TEST_F(PotentialStatusTest, EnergyAndMomentumOfAMovingBody) {
    Bodies({Body(2, 5, 1.5, -0.25, 2)});
    session.DoStep(StepSettings::From(window));
    EXPECT_EQ(window.status[3], Message(K::StatusTime, {"3.3333E-001"}));
    EXPECT_EQ(window.status[4], Message(K::StatusEnergy, {"2.31250E+000"}));
    EXPECT_EQ(window.status[5], Message(K::StatusMomentum, {"3.00E+000", "-5.00E-001"}));
    session.DoStep(StepSettings::From(window));
    EXPECT_EQ(window.status[4], Message(K::StatusEnergy, {"2.31250E+000"}));
    EXPECT_EQ(window.status[5], Message(K::StatusMomentum, {"3.00E+000", "-5.00E-001"}));
}

// Unlike Life, the potential field reports a bad period by throwing: ConvertError for text that is
// not a number, a runtime error for 0. The exception comes after the move, so the body has gone
// from column 4 to 5.
TEST_F(PotentialStatusTest, BadDisplayPeriods) {
    struct Case {
        const char* text;
        bool conversion;
    };
    for (const Case& k : {Case{"abc", true}, Case{"", true}, Case{"0", false}}) {
        SCOPED_TRACE(k.text);
        // Each case needs a new window and session, because the checks expect step 1 and untouched
        // status texts.
        FakeWindow w;
        Session s(w);
        s.SelectFieldKind(FieldKindId::Potential);
        EditState(s, [](SessionState& state) { state.Potential.Bodies = {Body(4, 5, 1, 0)}; });
        const StepSettings settings{k.text, false};
        if (k.conversion)
            EXPECT_THROW(s.DoStep(settings), ConvertError);
        else
            EXPECT_THROW(s.DoStep(settings), std::runtime_error);
        // The step itself is done and counted; only its texts are missing.
        EXPECT_EQ((*s.PotentialField()->Bodies)[0].X, 5);
        EXPECT_EQ(s.StepNo(), 1);
        EXPECT_EQ(w.status[0], kInitialStatusTexts[0]);
    }
}

TEST_F(PotentialStatusTest, NegativePeriodAtTheSmallestStepNumber) {
    window.showStep = "-1";
    Bodies({Body(4, 5, 0, 0)});
    // The step counter wraps to the smallest value after 2^31 - 1 steps.
    SetStepNo(INT32_MAX);
    window.statusLog.clear();
    session.DoStep(StepSettings::From(window));
    EXPECT_EQ(window.statusLog.at(0),
              std::pair(0, Message(K::StatusStepOf, {"-2147483648", "-1"})));
    EXPECT_EQ(window.status[3], Message(K::StatusTime, {"0.0000E+000"}));
}

// --- The fast rules against the plain ones, as the driver shows them -----------------------------

TEST(FastRulesInTheDriver, NotesCountersAndBoardsAreThoseOfThePlainRules) {
    for (const FieldKindId kind : {FieldKindId::Life, FieldKindId::Gravity}) {
        auto run = [&](bool plain) {
            FakeWindow window;
            window.vacuum = true;
            Session s(window, plain ? Rules::Plain : Rules::Fast);
            s.SelectFieldKind(kind);
            s.Resize(37, 29);
            s.Spray();
            std::vector<Message> shown;
            for (int step = 0; step < 40; ++step) {
                // Drawing between steps, as the window does.
                s.ToggleCell(step % 37, (step * 7) % 29);
                s.DoStep(StepSettings::From(window));
                for (const Message& text : window.status) shown.push_back(text);
            }
            return std::pair{shown, s.board().Cells};
        };
        SCOPED_TRACE(kind == FieldKindId::Life ? "Life" : "Gravity");
        EXPECT_EQ(run(true), run(false));
    }
}
