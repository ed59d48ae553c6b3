// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo: a stroke, Clear, Spray, Load, resizing, a rule set and a potential-field Step are
// taken back and brought back whole, Life's rule with them; a run is stopped first; the history
// keeps to its memory budget.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "control/history.h"
#include "control/run_control.h"
#include "fields/life.h"
#include "support/board_budget.h"
#include "support/fake_window.h"

using namespace orvane;
using namespace orvane::testing;
using K = orvane::MessageKey;

namespace {

class UndoTest : public ::testing::Test {
protected:
    SessionState State() {
        return rc.WithSession([](Session& s) { return s.Save(); });
    }
    static void ExpectSame(const SessionState& a, const SessionState& b) {
        EXPECT_EQ(a.board.ColCount, b.board.ColCount);
        EXPECT_EQ(a.board.RowCount, b.board.RowCount);
        EXPECT_TRUE(a.board.Cells == b.board.Cells);
        EXPECT_TRUE(a.board.Trail == b.board.Trail);
        EXPECT_EQ(a.StepNo, b.StepNo);
        EXPECT_EQ(a.Births, b.Births);
        EXPECT_EQ(a.PrevPopulation, b.PrevPopulation);
        EXPECT_EQ(a.Kind, b.Kind);
        EXPECT_EQ(a.Deaths, b.Deaths);
        EXPECT_TRUE(a.Potential == b.Potential);
        EXPECT_TRUE(a.lifeRule == b.lifeRule);
    }
    std::string LifeRule() {
        return rc.WithSession([](Session& s) { return s.LifeRuleText(); });
    }
    /// A state of its own brings HighLife to the Life field.
    void PutHighLifeOnLife() {
        SessionState state = State();
        state.Kind = FieldKindId::Life;
        state.lifeRule = ReadLifeRule("B36/S23").rule.value();
        rc.WithSession([&](Session& s) { s.Restore(state); });
    }

    // Must stay above rc, which is built on it: members are destroyed in reverse order, so the
    // window outlives the control.
    FakeWindow window;
    RunControl rc{window};
};

}  // namespace

TEST_F(UndoTest, AStrokeIsTakenBackWhole) {
    const SessionState empty = State();
    // The last argument is true for the first cell only. The one undo below empties the board, so
    // all five calls share one history entry.
    for (int c = 0; c < 5; ++c) rc.ToggleCell(c, 3, c == 0);
    const SessionState drawn = State();
    EXPECT_EQ(drawn.board.Cells.Count(), 5);
    EXPECT_TRUE(rc.UndoCommand());
    ExpectSame(State(), empty);
    EXPECT_TRUE(rc.CanRedo());
    EXPECT_TRUE(rc.RedoCommand());
    ExpectSame(State(), drawn);
    EXPECT_FALSE(rc.RedoCommand());
}

TEST_F(UndoTest, ClearSprayAndResizeComeBack) {
    rc.SelectFieldKind(FieldKindId::Life);
    rc.SprayCommand();
    const SessionState sprayed = State();
    rc.ClearCommand();
    EXPECT_EQ(State().Kind, FieldKindId::Potential);
    rc.ResizeCommand(30, 20);
    EXPECT_TRUE(rc.UndoCommand());  // the resize
    EXPECT_EQ(State().board.ColCount, 90);
    EXPECT_TRUE(rc.UndoCommand());  // Clear, with the field kind it replaced
    ExpectSame(State(), sprayed);
    EXPECT_EQ(window.caption, Message(K::CaptionLife));
    EXPECT_TRUE(rc.UndoCommand());  // Spray
    EXPECT_EQ(State().board.Cells.Count(), 0);
    EXPECT_FALSE(rc.UndoCommand());
}

TEST_F(UndoTest, UndoOfAShrinkIsWeighedLikeAnyGrowth) {
    rc.ResizeCommand(10, 10);
    {
        const ScopedBoardBudget budget(BoardBytes(50, 50));
        try {
            rc.UndoCommand();
            ADD_FAILURE() << "the 90 by 90 board came back beyond the budget";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(MessageOf(e), NoRoomMessage(90, 90));
        }
        EXPECT_EQ(State().board.ColCount, 10);
        EXPECT_TRUE(rc.CanUndo());
    }
    EXPECT_TRUE(rc.UndoCommand());
    EXPECT_EQ(State().board.ColCount, 90);
}

TEST_F(UndoTest, PotentialStepComesBackWithBodiesAndTime) {
    rc.ToggleCell(2, 2);
    window.pointAnswers = {{"", PointAnswer::All},
                           {"", PointAnswer::All},
                           {"1", PointAnswer::All},
                           {"1", PointAnswer::All},
                           {"0", PointAnswer::All}};
    rc.StepCommand();  // the set-up and one step
    const SessionState first = State();
    ASSERT_TRUE(first.Potential.Bodies.has_value());
    rc.StepCommand();
    const SessionState second = State();
    EXPECT_GT(second.Potential.Time, first.Potential.Time);
    EXPECT_TRUE(rc.UndoCommand());
    ExpectSame(State(), first);
    EXPECT_TRUE(rc.UndoCommand());
    EXPECT_FALSE(State().Potential.Bodies.has_value())
        << "before the first step the field had no bodies";
    EXPECT_TRUE(rc.RedoCommand());
    EXPECT_TRUE(rc.RedoCommand());
    ExpectSame(State(), second);
    // A new command drops what could be redone.
    rc.UndoCommand();
    rc.SprayCommand();
    EXPECT_FALSE(rc.CanRedo());
}

TEST_F(UndoTest, LoadIsTakenBack) {
    const std::string path = ::testing::TempDir() + "undo_load.ov";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Load reads it. The rows 111 and 101 hold 3 + 2 = 5 live cells.
    std::ofstream(path, std::ios::binary) << "3\r\n2\r\n111\r\n101\r\n";
    rc.SelectFieldKind(FieldKindId::Life);
    const SessionState before = State();
    ASSERT_TRUE(rc.LoadCommand(path, BoardFileFormat()));
    EXPECT_EQ(State().board.Cells.Count(), 5);
    EXPECT_TRUE(rc.UndoCommand());
    ExpectSame(State(), before);
    std::remove(path.c_str());
}

TEST_F(UndoTest, UndoDuringARunStopsItFirst) {
    rc.SelectFieldKind(FieldKindId::Gravity);
    rc.SprayCommand();
    rc.StartStopCommand();
    ASSERT_TRUE(rc.Running());
    EXPECT_TRUE(rc.UndoCommand());
    EXPECT_FALSE(rc.Running());
    EXPECT_EQ(window.captions[int(ActionId::Start)], Message(K::ActionStart));
    EXPECT_EQ(State().board.Cells.Count(), 0);
}

// The rule command is one step for undo, shown at once and again by undo and redo; the same rule
// in other words, and a text that is no rule the field runs, leave the history as it was.
TEST_F(UndoTest, TheRuleCommandIsOneStepTakenBackAndBroughtBackWithItsShownRule) {
    rc.SelectFieldKind(FieldKindId::Life);
    rc.SprayCommand();
    const SessionState conway = State();
    EXPECT_TRUE(rc.LifeRuleCommand("b36/s23"));
    EXPECT_EQ(window.lifeRule, "B36/S23");
    const SessionState highLife = State();
    EXPECT_TRUE(highLife.board.Cells == conway.board.Cells);
    EXPECT_FALSE(rc.LifeRuleCommand("23/36")) << "HighLife again, in its older form";
    EXPECT_THROW(rc.LifeRuleCommand("B9/S23"), MessageError);
    EXPECT_THROW(rc.LifeRuleCommand("W110"), MessageError);  // Wolfram's, which Golly reads
    EXPECT_EQ(LifeRule(), "B36/S23");

    EXPECT_TRUE(rc.UndoCommand());
    ExpectSame(State(), conway);
    EXPECT_EQ(window.lifeRule, "B3/S23");
    EXPECT_TRUE(rc.UndoCommand()) << "Spray, under the rule the refusals left alone";
    EXPECT_TRUE(rc.RedoCommand());
    EXPECT_TRUE(rc.RedoCommand());
    ExpectSame(State(), highLife);
    EXPECT_EQ(window.lifeRule, "B36/S23");
    EXPECT_FALSE(rc.RedoCommand());
}

// A rule set after steps is a change of the board as a stroke is: Reset then goes back no further
// than the board it was set on, which the next step keeps, under the rule set.
TEST_F(UndoTest, AfterARuleChangeResetGoesBackToTheBoardItWasSetOn) {
    rc.SelectFieldKind(FieldKindId::Life);
    rc.SprayCommand();
    rc.StepCommand();
    ASSERT_TRUE(rc.CanReset());
    ASSERT_TRUE(rc.LifeRuleCommand("B2/S"));
    EXPECT_FALSE(rc.CanReset());
    const SessionState set = State();
    rc.StepCommand();
    rc.StepCommand();
    EXPECT_TRUE(rc.ResetCommand());
    ExpectSame(State(), set);
}

TEST(History, KeepsToItsBudgetButAlwaysTheLastState) {
    FakeWindow window;
    Session session(window);
    session.SelectFieldKind(FieldKindId::Life);
    const size_t oneState = session.Save().Bytes();
    // Ten states are recorded against room for about three, so older ones have to go.
    History history(oneState * 3);
    for (int i = 1; i <= 10; ++i) {
        SessionState state = session.Save();
        history.Record(state);
        state.StepNo = i;
        session.Restore(state);
    }
    int undone = 0;
    while (history.Undo(session)) ++undone;
    EXPECT_GE(undone, 1);
    EXPECT_LE(undone, 3);
    // Each undo must go back exactly one step: from 10, three undos pass 9 and 8 and end at 7. A
    // gap among the kept states would break the sum.
    EXPECT_EQ(session.StepNo(), 10 - undone);
}

// The board Reset brings back steps again under the rule it brings back, not the one set since.
TEST_F(UndoTest, AfterResetTheStepsRunTheRuleBroughtBack) {
    PutHighLifeOnLife();
    rc.SprayCommand();
    Board expected = State().board;
    CovLife highLife(ReadLifeRule("B36/S23").rule.value());
    highLife.Step(expected, {}, {});
    rc.StepCommand();
    const SessionState stepped = State();
    ASSERT_TRUE(stepped.board.Cells == expected.Cells);
    rc.WithSession([](Session& s) { s.SetLifeRule("B2/S"); });
    rc.StepCommand();
    EXPECT_FALSE(State().board.Cells == expected.Cells);  // Seeds ran
    EXPECT_TRUE(rc.ResetCommand());
    EXPECT_EQ(LifeRule(), "B36/S23");
    rc.StepCommand();
    ExpectSame(State(), stepped);
}

TEST_F(UndoTest, UndoAndResetBringLifesRuleBackWithTheBoard) {
    PutHighLifeOnLife();
    rc.SprayCommand();
    rc.WithSession([](Session& s) { s.SetLifeRule("B3/S23"); });
    EXPECT_TRUE(rc.UndoCommand());  // Spray, with the rule of the state before it
    EXPECT_EQ(LifeRule(), "B36/S23");

    rc.StepCommand();
    rc.WithSession([](Session& s) { s.SetLifeRule("23/3"); });
    EXPECT_EQ(LifeRule(), "B3/S23");
    EXPECT_TRUE(rc.ResetCommand());  // to the board before the step, with its rule
    EXPECT_EQ(LifeRule(), "B36/S23");
}
