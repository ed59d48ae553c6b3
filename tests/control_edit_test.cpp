// SPDX-License-Identifier: GPL-3.0-or-later
// The editing commands and Reset under run control, without the window (so also under
// ThreadSanitizer): an edit during a run changes the board the run goes on from and is one step of
// undo; Reset goes back to the board before the first step after the last change, ending a run;
// the clipboard thread makes and reads text, one job at a time, and closing gives a job up.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "control/edit_commands.h"
#include "control/frame.h"
#include "control/run_control.h"
#include "support/edit_state.h"
#include "support/fake_window.h"

using namespace orvane;
using namespace orvane::testing;
using K = orvane::MessageKey;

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
    /// Runs what the clipboard thread posts until its job has reported.
    bool WaitForClipboard() {
        for (int i = 0; i < 4000 && rc.Clipboard().Busy(); ++i) {
            window.Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return !rc.Clipboard().Busy();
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
    EXPECT_EQ(window.captions[int(ActionId::Start)], Message(K::ActionStart));
    EXPECT_TRUE(Cells() == start);
    EXPECT_EQ(StepNo(), 0);
    EXPECT_EQ(window.status[0], Message(K::StatusStepTitle)) << "the texts before the first step";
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
    EXPECT_EQ(window.status[0], Message(K::StatusStep, {2}));
    // Undo brings back the board Reset replaced.
    EXPECT_TRUE(rc.UndoCommand());
    EXPECT_EQ(StepNo(), 3);
}

// Cut takes the cells and empties them under one hold of the board, one undo step; their RLE is
// made on the clipboard thread; the text read back is the pattern, refused when larger than the
// board.
TEST_F(EditControlTest, CutAndPasteTextOnTheClipboardThread) {
    rc.SelectFieldKind(FieldKindId::Life);
    Block(88, 10);  // columns 88, 89 of the 90 by 90 board
    rc.ToggleCell(1, 11, true);
    std::string rle;
    Message error = Message::Text("none");
    ASSERT_TRUE(CopyInBackground(
        rc, {88, 10, 4, 2}, true, [&](std::string text) { rle = std::move(text); },
        [&](const Message& e) { error = e; }));
    EXPECT_FALSE(CopyInBackground(rc, {0, 0, 1, 1}, false, nullptr, nullptr))
        << "one clipboard job at a time";
    EXPECT_EQ(Cells().Count(), 0) << "cut at once";
    ASSERT_TRUE(WaitForClipboard());
    EXPECT_EQ(error, Message());
    EXPECT_EQ(rle, "x = 4, y = 2, rule = B3/S23\n2o$2obo!\n");
    EXPECT_TRUE(rc.UndoCommand());
    EXPECT_EQ(Cells().Count(), 5) << "one undo brings the cut cells back";
    EXPECT_EQ(LiveCellsIn(rc, {80, 5, 20, 10}), (CellRect{88, 10, 4, 2})) << "across the edge";
    EXPECT_EQ(LiveCellsIn(rc, {0, 11, 2, 1}), (CellRect{1, 11, 1, 1}));
    rc.ToggleCell(2, 40, true);
    EXPECT_EQ(LiveCellsIn(rc, {85, 40, 10, 1}), (CellRect{2, 40, 1, 1}))
        << "its corner on the board";
    EXPECT_EQ(LiveCellsIn(rc, {20, 20, 5, 5}), std::nullopt);

    // The board's size is the limit: 90 wide is pasted, 91 wide refused with its message.
    for (const int width : {90, 91}) {
        SCOPED_TRACE(width);
        std::optional<TextPattern> read;
        error = Message();
        const std::string text = "x = " + std::to_string(width) + ", y = 1\n" +
                                 std::to_string(width) + "o!\n";
        ASSERT_TRUE(ReadPatternInBackground(
            rc, [&text] { return std::string_view(text); },
            [&](TextPattern p) { read = std::move(p); }, [&](const Message& e) { error = e; }));
        ASSERT_TRUE(WaitForClipboard());
        if (width == 90) {
            ASSERT_TRUE(read);
            EXPECT_EQ(read->cells.Count(), 90);
            EXPECT_EQ(error, Message());
        } else {
            EXPECT_FALSE(read);
            EXPECT_EQ(error, Message(K::PatternLargerThanBoard, {91, 1, 90, 90}));
        }
    }
}

// Copy writes the rule in force; a pasted pattern's rule is selected with its cells, one undo
// taking both back, and a rule the field cannot run keeps the one in force, saying why.
TEST_F(EditControlTest, CopyWritesTheRuleAndAPastedRuleGoesWithItsCells) {
    rc.SelectFieldKind(FieldKindId::Life);
    rc.WithSession([](Session& s) { s.SetLifeRule("23/36"); });
    Block(10, 10);
    std::string rle;
    ASSERT_TRUE(CopyInBackground(
        rc, {10, 10, 2, 2}, false, [&](std::string text) { rle = std::move(text); },
        [](const Message&) {}));
    ASSERT_TRUE(WaitForClipboard());
    EXPECT_EQ(rle, "x = 2, y = 2, rule = B36/S23\n2o$2o!\n");

    rc.WithSession([](Session& s) { s.SetLifeRule("B3/S23"); });
    auto rule = [&] { return rc.WithSession([](Session& s) { return s.LifeRuleText(); }); };
    TBoolField cell(1, 1);
    cell.Fill(1);
    const Message selected(K::PatternRuleSelected, {"B36/S23"});
    EXPECT_EQ(PlacePattern(rc, cell, 40, 40, "B36/S23:T64,64"), selected);
    EXPECT_EQ(rule(), "B36/S23");
    EXPECT_EQ(Cells()[40][40], 1);
    EXPECT_EQ(window.status[2], selected);
    ASSERT_TRUE(rc.UndoCommand());
    EXPECT_EQ(rule(), "B3/S23");
    EXPECT_EQ(Cells()[40][40], 0);
    EXPECT_EQ(Cells().Count(), 4) << "the block before stays";

    // Wolfram's rules Golly reads, and Orvane does not.
    const Message kept = PlacePattern(rc, cell, 50, 50, "W110");
    EXPECT_EQ(kept, Message(K::PatternRuleKept,
                            {"W110", *ReadLifeRule("W110").error.Args()[1].Nested()}));
    EXPECT_EQ(rule(), "B3/S23");
    EXPECT_EQ(Cells()[50][50], 1);
    EXPECT_EQ(PlacePattern(rc, cell, 60, 60), Message()) << "no rule, no note";
}

// Under Brian's Brain the copy carries the dying cells in their letters, and the Step command's
// undo brings the dying states back with the live cells.
TEST_F(EditControlTest, GenerationsStatesAreCopiedAndTakenBackWithTheStep) {
    rc.SelectFieldKind(FieldKindId::Life);
    rc.WithSession([](Session& s) { s.SetLifeRule("/2/3"); });
    for (const auto& [c, r] : {std::pair{10, 10}, {11, 10}, {10, 11}}) rc.ToggleCell(c, r, true);
    rc.StepCommand();
    const SessionState afterOne = rc.WithSession([](Session& s) { return s.Save(); });
    ASSERT_TRUE(HasDyingCells(afterOne.board));
    rc.StepCommand();
    EXPECT_TRUE(rc.UndoCommand());
    EXPECT_TRUE(rc.WithSession([](Session& s) { return s.Save(); }).board == afterOne.board);

    // Painted: live cells as ever, dying ones a step toward white; zoomed out, a block of dying
    // cells alone in a dying shade, one with a live cell as live.
    for (const int32_t scale : {1, 2}) {
        const auto frame = rc.WithSession([&](Session& s) {
            return MakeFrame(s, scale == 1 ? BoardView{} : BoardView{8, 8, 4, 4, 2});
        });
        EXPECT_EQ(frame->CellColor(10, 10), DyingColor(2, 3)) << scale;
        EXPECT_EQ(frame->CellColor(10, 9), clBackground) << scale;
        EXPECT_EQ(frame->CellColor(12, 12), clWhite) << scale;
    }

    std::string rle;
    ASSERT_TRUE(CopyInBackground(
        rc, {9, 9, 4, 4}, false, [&](std::string text) { rle = std::move(text); },
        [](const Message&) {}));
    ASSERT_TRUE(WaitForClipboard());
    EXPECT_EQ(rle, "x = 4, y = 4, rule = /2/3\n.2A$A2B$AB!\n");
}

// A Brian's Brain RLE pasted on a board of Conway's Life selects its rule and places its dying
// cells in their states with the live ones; one undo takes the cells and the rule back. Under a
// rule of two states, the same text places its live cells alone.
TEST_F(EditControlTest, APastedGenerationsPatternKeepsItsStatesAndIsTakenBackInOneStep) {
    rc.SelectFieldKind(FieldKindId::Life);
    Block(10, 10);
    const std::string text = "x = 4, y = 3, rule = B2/S/C3\n.2A$A2B$AB!\n";
    std::optional<TextPattern> read;
    ASSERT_TRUE(ReadPatternInBackground(
        rc, [&text] { return std::string_view(text); }, [&](TextPattern p) { read = std::move(p); },
        [](const Message&) {}));
    ASSERT_TRUE(WaitForClipboard());
    ASSERT_TRUE(read);
    auto states = [&] {
        return rc.WithSession([](Session& s) {
            std::vector<std::vector<int>> rows;
            for (int32_t r = 40; r < 43; ++r) {
                rows.emplace_back();
                for (int32_t c = 40; c < 44; ++c) rows.back().push_back(CellState(s.board(), c, r));
            }
            return rows;
        });
    };
    auto rule = [&] { return rc.WithSession([](Session& s) { return s.LifeRuleText(); }); };
    PlacePattern(rc, *read, 40, 40, read->rule);
    EXPECT_EQ(rule(), "/2/3");
    EXPECT_EQ(states(), (std::vector<std::vector<int>>{{0, 1, 1, 0}, {1, 2, 2, 0}, {1, 2, 0, 0}}));
    ASSERT_TRUE(rc.UndoCommand());
    EXPECT_EQ(rule(), "B3/S23");
    EXPECT_EQ(states(), (std::vector<std::vector<int>>(3, std::vector<int>(4, 0))));
    EXPECT_EQ(Cells().Count(), 4) << "the block before stays";

    PlacePattern(rc, *read, 40, 40, "B3/S23");
    EXPECT_EQ(states(), (std::vector<std::vector<int>>{{0, 1, 1, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}}));
}

// Closing gives a job up at its next report, whatever it has done, and reports nothing; the work's
// own failure is reported.
TEST_F(EditControlTest, ClosingGivesAClipboardJobUpAndItReportsNothing) {
    std::atomic<int64_t> reports{0};
    bool reported = false;
    Message failure;
    ASSERT_TRUE(rc.Clipboard().Start(
        ClipboardJob::Kind::Copy,
        [](const ReadProgress&) { throw MessageError(Message(MessageKey::PatternTextEmpty)); },
        [&](const Message& e) { failure = e; }));
    ASSERT_TRUE(WaitForClipboard());
    EXPECT_EQ(failure, Message(K::PatternTextEmpty));

    ASSERT_TRUE(rc.Clipboard().Start(
        ClipboardJob::Kind::Paste,
        [&](const ReadProgress& progress) {
            // Far longer than any test waits, unless given up.
            for (int64_t i = 0; i < (int64_t{1} << 40); ++i) {
                reports.store(i);
                if (!progress(i, int64_t{1} << 40)) throw StepCancelled();
            }
        },
        [&](const Message&) { reported = true; }));
    EXPECT_EQ(rc.Clipboard().JobKind(), ClipboardJob::Kind::Paste);
    while (reports.load() < 1000) std::this_thread::yield();
    EXPECT_GT(rc.Clipboard().Done(), 0);
    EXPECT_EQ(rc.Clipboard().Total(), int64_t{1} << 40);
    rc.CancelStep();
    EXPECT_TRUE(WaitForClipboard());
    EXPECT_FALSE(reported);
    EXPECT_FALSE(rc.Clipboard().Start(ClipboardJob::Kind::Copy, [](const ReadProgress&) {}, {}))
        << "none starts once the program closes";
}

}  // namespace
