// SPDX-License-Identifier: GPL-3.0-or-later
// The editing commands and Reset under run control, without the window (so also under
// ThreadSanitizer): an edit during a run changes the board the run goes on from and is one step of
// undo; Reset goes back to the board before the first step after the last change, ending a run.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "control/edit_commands.h"
#include "control/run_control.h"
#include "support/fake_window.h"
#include "support/edit_state.h"

using namespace orvane;
using namespace orvane::testing;

namespace {

class EditControlTest : public ::testing::Test {
protected:
    TBoolField Cells() {
        return rc.WithSession([](Session& s) { return s.board().Cells; });
    }
    int32_t StepNo() {
        return rc.WithSession([](Session& s) { return s.StepNo(); });
    }
    /// A block, a still life, at (column, row).
    void Block(int32_t column, int32_t row) {
        TBoolField block(2, 2);
        block.Fill(1);
        PlacePattern(rc, block, column, row);
    }
    bool WaitForSteps(int32_t steps) {
        for (int i = 0; i < 2000 && StepNo() < steps; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return StepNo() >= steps;
    }

    FakeWindow window;
    RunControl rc{window};
};

TEST_F(EditControlTest, EditsDuringARunAreTakenBackOneByOne) {
    rc.SelectFieldKind(FieldKindId::Life);
    Block(10, 10);
    Block(89, 89);  // across the corner
    EXPECT_EQ(Cells().Count(), 8);
    rc.StartStopCommand();
    ASSERT_TRUE(WaitForSteps(3));
    EXPECT_TRUE(ClearCells(rc, {9, 9, 4, 4}));
    EXPECT_FALSE(ClearCells(rc, {30, 30, 4, 4})) << "nothing there: nothing to take back";
    ASSERT_TRUE(WaitForSteps(StepNo() + 3));
    EXPECT_TRUE(rc.Running()) << "an edit pauses stepping only for itself";
    const TBoolField after = Cells();
    EXPECT_EQ(after.Count(), 4);
    EXPECT_TRUE(after[89][89] && after[0][0] && after[89][0] && after[0][89]);
    EXPECT_EQ(CopyCells(rc, {88, 88, 2, 2}).Count(), 1) << "of the corner block, (89, 89) only";
    EXPECT_EQ(LiveCells(rc), (CellRect{0, 0, 90, 90}));

    // Undo stops the run first, then takes the edits back one by one.
    EXPECT_TRUE(rc.UndoCommand());
    EXPECT_FALSE(rc.Running());
    EXPECT_EQ(Cells().Count(), 8);
    EXPECT_TRUE(rc.UndoCommand());
    EXPECT_EQ(Cells().Count(), 4);
    EXPECT_TRUE(rc.UndoCommand());
    EXPECT_EQ(Cells().Count(), 0);
}

TEST_F(EditControlTest, ResetAfterARunAndAfterAnEdit) {
    rc.SelectFieldKind(FieldKindId::Gravity);
    EXPECT_FALSE(rc.CanReset());
    EXPECT_FALSE(rc.ResetCommand());
    rc.ToggleCell(5, 5, true);
    const TBoolField start = Cells();
    rc.StartStopCommand();
    ASSERT_TRUE(WaitForSteps(5));
    EXPECT_TRUE(rc.CanReset());
    EXPECT_TRUE(rc.ResetCommand());
    EXPECT_FALSE(rc.Running());
    EXPECT_EQ(window.captions[int(ActionId::Start)], "&Старт");
    EXPECT_TRUE(Cells() == start);
    EXPECT_EQ(StepNo(), 0);
    EXPECT_EQ(window.status[0], "Шаг:") << "the texts before the first step";
    EXPECT_FALSE(rc.CanReset());

    // Two steps, an edit, a step: Reset goes back to the edited board at step 2.
    rc.StepCommand();
    rc.StepCommand();
    Block(40, 40);
    EXPECT_FALSE(rc.CanReset());
    const TBoolField edited = Cells();
    rc.StepCommand();
    ASSERT_TRUE(rc.ResetCommand());
    EXPECT_TRUE(Cells() == edited);
    EXPECT_EQ(StepNo(), 2);
    EXPECT_EQ(window.status[0], "Шаг: 2");
    // Undo brings back the board Reset replaced.
    EXPECT_TRUE(rc.UndoCommand());
    EXPECT_EQ(StepNo(), 3);
}

}  // namespace
