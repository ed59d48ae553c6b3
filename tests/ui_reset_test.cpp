// SPDX-License-Identifier: GPL-3.0-or-later
// "Вернуть к началу" after steps, after an edit between steps and during a run, with its undo; and
// "Файл" → "Примеры": every example loads with its field kind, in view, and opens alone on a
// sprayed board.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

#include <array>

#include "core/board_region.h"
#include "files/formats.h"
#include "support/edit_state.h"
#include "support/window_fixture.h"
#include "ui/examples_menu.h"

namespace orvane::testing {
namespace {

// Drives the real window through its actions and compares what it shows before and after. The
// Reset tests click cells, step or run, then expect the board, the step number and the panel texts
// of the last state reached without a step since. Board and Panels take those snapshots, so each
// must be called before the command whose effect is checked. The last test walks the examples menu
// and the list behind it side by side, loading every entry.
class ResetTest : public WindowTest {
protected:
    // Flattens the board column by column: with 90 rows, cell (2, 3) lands at index 2 * 90 + 3 =
    // 183.
    std::vector<bool> Board() {
        return window->Run().WithSession([](Session& s) {
            std::vector<bool> cells;
            for (int c = 0; c < s.board().ColCount; ++c)
                for (int r = 0; r < s.board().RowCount; ++r) cells.push_back(s.board().Cells[c][r]);
            return cells;
        });
    }
    // Panels 0 to 5 only: panel 6 depends on where the pointer is, not on the step.
    std::array<QString, 6> Panels() {
        std::array<QString, 6> texts;
        for (int i = 0; i < 6; ++i) texts[i] = Panel(i);
        return texts;
    }
    void Glider() {
        for (auto [c, r] : {std::pair{11, 10}, {12, 11}, {10, 12}, {11, 12}, {12, 12}}) Click(c, r);
    }
};

TEST_F(ResetTest, ResetGoesBackToTheBoardBeforeTheFirstStepAndUndoComesBack) {
    Trigger("miIsLife");
    Glider();
    EXPECT_FALSE(Action("acReset")->isEnabled()) << "nothing has stepped";
    const std::vector<bool> start = Board();
    const std::array<QString, 6> startTexts = Panels();
    for (int i = 0; i < 3; ++i) Step();
    const std::vector<bool> stepped = Board();
    const std::array<QString, 6> steppedTexts = Panels();
    ASSERT_NE(stepped, start);
    ASSERT_TRUE(Action("acReset")->isEnabled());

    Trigger("acReset");
    EXPECT_EQ(Board(), start);
    EXPECT_EQ(StepNo(), 0);
    EXPECT_EQ(Panels(), startTexts);
    EXPECT_FALSE(Action("acReset")->isEnabled());

    // Reset is itself one undoable command: a single undo brings back all three steps, not just
    // the last.
    Trigger("acUndo");
    EXPECT_EQ(Board(), stepped);
    EXPECT_EQ(StepNo(), 3);
    EXPECT_EQ(Panel(0), "Шаг: 3");
    EXPECT_EQ(steppedTexts[0], "Шаг: 3");
}

// An edit between steps starts afresh: Reset goes back to the edited board, not to the first one.
TEST_F(ResetTest, AfterAnEditResetGoesBackToTheEditedBoard) {
    Trigger("miIsLife");
    // Three cells in a column blink with period two, so the two steps below restore this very
    // pattern. The third step, after the edit, lays it flat, and Reset then has something to
    // change.
    for (int r = 9; r <= 11; ++r) Click(10, r);
    Step();
    Step();
    Click(40, 40);
    EXPECT_FALSE(Action("acReset")->isEnabled()) << "the board is as the edit left it";
    const std::vector<bool> edited = Board();
    const std::array<QString, 6> editedTexts = Panels();
    Step();
    Trigger("acReset");
    EXPECT_EQ(Board(), edited);
    // The edit moved the starting point but kept the count, so Reset returns to 2 rather than 0.
    EXPECT_EQ(StepNo(), 2);
    EXPECT_EQ(Panels(), editedTexts);
    EXPECT_EQ(Panel(0), "Шаг: 2");
}

TEST_F(ResetTest, ResetDuringARunEndsTheRunFirst) {
    Trigger("miIsLife");
    Glider();
    const std::vector<bool> start = Board();
    Trigger("acStart");
    ASSERT_TRUE(QTest::qWaitFor([&] { return StepNo() >= 3; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            Pump();
            return Action("acReset")->isEnabled();
        },
        10000));
    Trigger("acReset");
    EXPECT_FALSE(window->Run().Running());
    EXPECT_EQ(Action("acStart")->text(), "&Старт");
    EXPECT_TRUE(Action("acFileLoad")->isEnabled());
    EXPECT_EQ(Board(), start);
    EXPECT_EQ(StepNo(), 0);
}

// Every example is listed with its line of description, and loads as Load would with its field
// kind selected and its cells in view.
TEST_F(ResetTest, EveryExampleLoadsWithItsFieldKind) {
    const QString folder = ExamplesFolder();
    ASSERT_EQ(QDir(folder).canonicalPath(), QDir(ORVANE_SOURCE_DIR "/examples").canonicalPath())
        << "run from the build tree, the program reads the sources' examples";
    auto* menu = window->findChild<QMenu*>("mnExamples");
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), static_cast<int>(Examples().size()));
    ASSERT_EQ(QDir(folder).entryList(QDir::Files).size(), items.size()) << "no example unlisted";
    const char* kinds[] = {"miIsGravityTrue", "miIsLife", "miIsGravity"};
    for (size_t i = 0; i < Examples().size(); ++i) {
        const Example& example = Examples()[i];
        SCOPED_TRACE(example.file);
        QAction* item = items[static_cast<int>(i)];
        EXPECT_FALSE(item->text().isEmpty());
        EXPECT_GT(item->statusTip().size(), 20);
        // Another kind current first: the example brings its own.
        Trigger(example.kind == FieldKindId::Life ? "miIsGravity" : "miIsLife");
        item->trigger();
        ASSERT_TRUE(WaitForLoad());
        EXPECT_TRUE(Action(kinds[static_cast<int>(example.kind)])->isChecked());
        EXPECT_EQ(window->windowTitle(), "Orvane - файл " + folder + "/" + example.file);
        EXPECT_GT(Population(), 0);
        const bool bodies = window->Run().WithSession([](Session& s) {
            return s.PotentialFieldCurrent() && s.PotentialField()->Bodies.has_value();
        });
        EXPECT_EQ(bodies, example.kind == FieldKindId::Potential)
            << "a potential-field example brings its bodies";
        const std::optional<CellRect> live =
            window->Run().WithSession([](Session& s) { return LiveBounds(s.board().Cells); });
        ASSERT_TRUE(live);
        const QRect shown = View()->rect();
        EXPECT_TRUE(shown.contains(Grid()->CellRect(live->Left, live->Top)) &&
                    shown.contains(Grid()->CellRect(live->Left + live->Width - 1,
                                                    live->Top + live->Height - 1)));
    }
    // As Load: not during a run.
    Trigger("acStart");
    EXPECT_FALSE(menu->isEnabled());
    Trigger("acStart");
    ASSERT_TRUE(WaitForStep());
    EXPECT_TRUE(menu->isEnabled());
}

// An example opens alone on a board full of other cells, after steps and with every panel
// written: its field kind, the board as its file alone makes it (a board file's own size; a
// pattern on an empty board of the size there was), step 0 and the panels as after Clear but for
// the population and births, which go back to their titles; one undo brings the board before back
// whole.
TEST_F(ResetTest, EveryExampleOpensAloneOnASprayedBoard) {
    const QString folder = ExamplesFolder();
    auto* menu = window->findChild<QMenu*>("mnExamples");
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), static_cast<int>(Examples().size()));
    const char* kinds[] = {"miIsGravityTrue", "miIsLife", "miIsGravity"};
    for (size_t i = 0; i < Examples().size(); ++i) {
        const Example& example = Examples()[i];
        SCOPED_TRACE(example.file);
        const QString path = folder + "/" + example.file;
        const FileFormat* format = FormatForPath(example.file);
        ASSERT_NE(format, nullptr);
        // What the file alone makes: a board file on the smallest board, which it grows to its
        // own size, a pattern on an empty board of the window's size.
        const bool boardFile = format == &BoardFileFormat();
        if (!boardFile) {
            EXPECT_EQ(example.kind, FieldKindId::Life) << "a pattern is Life's";
        }
        orvane::Board alone;
        if (boardFile) {
            ResizeBoard(alone, 1, 1);
        } else {
            const auto [columns, rows] = window->Run().WithSession([](Session& s) {
                return std::pair{s.board().ColCount, s.board().RowCount};
            });
            ResizeBoard(alone, columns, rows);
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::string bytes = file.readAll().toStdString();
        LoadReport report;
        format->read({alone, nullptr}, bytes, report);

        Trigger("acClear");
        Trigger("miIsLife");
        Trigger("acSpray");
        Step();
        for (int panel = 3; panel <= 5; ++panel)
            window->Bridge().SetStatusText(panel, Message(MessageKey::ActionWait));
        Pump();
        ASSERT_EQ(StepNo(), 1);
        const SessionState before = window->Run().WithSession([](Session& s) { return s.Save(); });

        items[static_cast<int>(i)]->trigger();
        ASSERT_TRUE(WaitForLoad());
        EXPECT_TRUE(Action(kinds[static_cast<int>(example.kind)])->isChecked());
        const bool same = window->Run().WithSession([&](Session& s) {
            return s.board().ColCount == alone.ColCount && s.board().RowCount == alone.RowCount &&
                   s.board().Cells == alone.Cells;
        });
        EXPECT_TRUE(same) << "no cell but the example's, on the example's board";
        EXPECT_EQ(StepNo(), 0);
        EXPECT_EQ(Panel(0), "Шаг: 0");
        EXPECT_EQ(Panel(1), "Популяция:") << "no figure of the board before";
        EXPECT_EQ(Panel(2), "Рождаемость и Смертность за шаг");
        for (int panel = 3; panel <= 5; ++panel) EXPECT_EQ(Panel(panel), "") << panel;
        const bool bodies = window->Run().WithSession([](Session& s) {
            return s.PotentialFieldCurrent() && s.PotentialField()->Bodies.has_value();
        });
        EXPECT_EQ(bodies, example.kind == FieldKindId::Potential);

        Trigger("acUndo");
        EXPECT_EQ(window->Run().WithSession([](Session& s) { return s.Save(); }), before)
            << "one undo brings back the board before, whole";
        // Back to the window's first size for the next example.
        window->Run().ResizeCommand(90, 90);
    }
}

}  // namespace
}  // namespace orvane::testing
