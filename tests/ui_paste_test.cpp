// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting as editors paste, through the window: a floating paste turned and mirrored before it is
// placed, select all taking the live cells and shrinking a selection to its own, a board copied
// and pasted back exactly, a pattern larger than the board refused, a pattern's rule run, and a
// Generations pattern's dying cells shown, turned and placed with it.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "core/color.h"
#include "support/edit_window.h"
#include "ui/colors.h"

namespace orvane::testing {
namespace {

using PasteTest = EditWindowTest;

// A pasted L of four cells turned and mirrored while it floats, by the menu's items and a key, then
// placed with its corner at (20, 30): the cells placed are the turned ones, and one undo takes
// them.
TEST_F(PasteTest, AFloatingPasteTurnsAndMirrorsBeforeItIsPlaced) {
    struct Case {
        std::vector<const char*> turns;  // actions, or "key >" for the key of a clockwise turn
        Cells placed;                    // relative to the corner
        CellRect selected;
    };
    const Case cases[] = {
        {{"acRotateClockwise"}, {{1, 0}, {1, 1}, {1, 2}, {0, 0}}, {20, 30, 2, 3}},
        {{"key >"}, {{1, 0}, {1, 1}, {1, 2}, {0, 0}}, {20, 30, 2, 3}},
        {{"acRotateAnticlockwise"}, {{0, 0}, {0, 1}, {0, 2}, {1, 2}}, {20, 30, 2, 3}},
        {{"acFlipHorizontal"}, {{0, 0}, {1, 0}, {2, 0}, {2, 1}}, {20, 30, 3, 2}},
        {{"acFlipVertical"}, {{0, 1}, {1, 1}, {2, 1}, {0, 0}}, {20, 30, 3, 2}},
        {{"acRotateClockwise", "acFlipHorizontal"},
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}},
         {20, 30, 2, 3}},
    };
    Trigger("miIsLife");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turns.size() == 1 ? c.turns[0] : "clockwise, then left to right");
        SetClipboard("x = 3, y = 2\n3o$o!\n");
        Trigger("acPaste");
        ASSERT_TRUE(Selection().Floating());
        QTest::mouseMove(View(), At(20, 30));
        for (const char* turn : c.turns) {
            if (std::string(turn) == "key >") {
                QTest::keyClick(View(), '>');
                Pump();
            } else {
                EXPECT_TRUE(Action(turn)->isEnabled()) << "not greyed while the paste floats";
                Trigger(turn);
            }
        }
        EXPECT_EQ(Population(), 0) << "nothing is placed before the click";
        Click(20, 30);
        Cells placed;
        for (auto [col, row] : c.placed) placed.emplace(20 + col, 30 + row);
        EXPECT_EQ(LiveCells(), placed);
        EXPECT_EQ(Selected(), c.selected);
        Trigger("acUndo");
        EXPECT_EQ(Population(), 0);
    }
}

// A Brian's Brain pattern pasted on Conway's Life floats with its dying cells in its rule's fading
// colour under the paste's tint, turns with them, and is placed in its states under its rule; one
// undo takes the cells and the rule back.
TEST_F(PasteTest, AGenerationsPasteShowsTurnsAndPlacesItsDyingCells) {
    Trigger("miIsLife");
    SetClipboard("x = 3, y = 1, rule = B2/S/C3\nA2B!\n");  // live, then two dying cells
    Trigger("acPaste");
    ASSERT_TRUE(Selection().Floating());
    QTest::mouseMove(View(), At(20, 30));
    Pump();
    const QColor live(Pixel(20, 30)), dying(Pixel(21, 30)), beyond(Pixel(23, 30));
    EXPECT_EQ(beyond, QColor(Qt::white));
    // The board's colour of state 2 of 3, at the tint's opacity over the white of the board.
    const QColor board = ToQColor(DyingColor(2, 3));
    constexpr double kOpacity = 150.0 / 255.0;
    auto over = [&](int channel) { return channel * kOpacity + 255 * (1 - kOpacity); };
    EXPECT_NEAR(dying.red(), over(board.red()), 2);
    EXPECT_NEAR(dying.green(), over(board.green()), 2);
    EXPECT_NEAR(dying.blue(), over(board.blue()), 2);
    EXPECT_NE(dying, live);
    EXPECT_EQ(QColor(Pixel(22, 30)), dying) << "both dying cells shown";

    Trigger("acRotateClockwise");
    Click(20, 30);
    auto states = [&] {
        return window->Run().WithSession([](Session& s) {
            std::vector<int> column;
            for (int r = 29; r < 34; ++r) column.push_back(CellState(s.board(), 20, r));
            return column;
        });
    };
    auto rule = [&] {
        return window->Run().WithSession([](Session& s) { return s.LifeRuleText(); });
    };
    EXPECT_EQ(states(), (std::vector<int>{0, 1, 2, 2, 0}));
    EXPECT_EQ(rule(), "/2/3");
    Trigger("acDeselect");
    EXPECT_EQ(QColor(Pixel(20, 31)), board) << "placed, in the board's own colour";
    Trigger("acUndo");
    EXPECT_EQ(states(), (std::vector<int>(5, 0)));
    EXPECT_EQ(rule(), "B3/S23");
}

// Select all takes the live cells' bounds (the whole board when none live); shrinking takes those
// inside the selection, across the board's edges too, and removes a selection with none.
TEST_F(PasteTest, SelectAllAndShrinkTakeTheLiveCells) {
    Trigger("acSelectAll");
    EXPECT_EQ(Selected(), (CellRect{0, 0, 90, 90}));
    Trigger("acShrinkSelection");
    EXPECT_FALSE(Selected()) << "no live cell: no selection";
    EXPECT_FALSE(Action("acShrinkSelection")->isEnabled());

    SetCells({{10, 20}, {15, 22}, {50, 50}});
    Trigger("acSelectAll");
    EXPECT_EQ(Selected(), (CellRect{10, 20, 41, 31}));
    struct Case {
        CellRect selection;
        std::optional<CellRect> shrunk;
    };
    SetCells({{88, 5}, {1, 7}});
    const Case cases[] = {
        {{5, 5, 30, 30}, CellRect{10, 20, 6, 3}},
        {{10, 20, 6, 3}, CellRect{10, 20, 6, 3}},  // already its cells' bounds
        {{11, 20, 5, 3}, CellRect{15, 22, 1, 1}},  // one column less: one cell left
        {{80, 0, 20, 10}, CellRect{88, 5, 4, 3}},  // across the right edge
        {{60, 60, 10, 10}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.selection.Left << "," << c.selection.Top);
        Selection().Select(c.selection);
        EXPECT_TRUE(Action("acShrinkSelection")->isEnabled());
        Trigger("acShrinkSelection");
        EXPECT_EQ(Selected(), c.shrunk);
    }
    EXPECT_EQ(Population(), 5) << "selecting changes no cell";
}

// A sprayed board copied whole and pasted back onto a cleared one is the board again, cell for
// cell; a pattern wider than the board is refused with its message, one as wide floats.
TEST_F(PasteTest, CopyAndPasteBackIsExactAndAPasteLargerThanTheBoardIsRefused) {
    Trigger("miIsLife");
    window->Run().ResizeCommand(200, 150);
    Trigger("acSpray");
    const TBoolField before = window->Run().WithSession([](Session& s) { return s.board().Cells; });
    Trigger("acSelectAll");
    const CellRect all = *Selected();
    Trigger("acCopy");
    Trigger("acClear");
    ASSERT_EQ(Population(), 0);
    Trigger("acPaste");
    ASSERT_TRUE(Selection().Floating());
    QTest::mouseMove(View(), At(all.Left, all.Top));
    Click(all.Left, all.Top);
    EXPECT_TRUE(window->Run().WithSession([](Session& s) { return s.board().Cells; }) == before);

    Resize(10, 6);
    for (const int width : {10, 11}) {
        SCOPED_TRACE(width);
        Trigger("acDeselect");
        SetClipboard(QString("x = %1, y = 1\n%1o!\n").arg(width));
        ModalAnswers answers({});
        ModalAnswers dialogs({answers.Message(QMessageBox::Ok)});
        Trigger("acPaste");
        if (width == 10) {
            EXPECT_TRUE(Selection().Floating());
            EXPECT_TRUE(answers.seen.isEmpty());
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.AllAnswered(); }, 5000));
            EXPECT_EQ(answers.seen.value(0),
                      "Orvane|Образец 11 x 1 ячеек больше поля 10 x 6 ячеек");
            EXPECT_FALSE(Selection().Floating());
        }
    }
}

// A HighLife pattern, from a file and from the clipboard, runs as HighLife: the hole of
// "3o$obo$bo" has six live neighbours, a birth under B36/S23 that Conway's rule does not give.
TEST_F(PasteTest, AHighLifePatternLoadedOrPastedRunsAsHighLife) {
    const char* const rle = "x = 3, y = 3, rule = B36/S23\n3o$obo$bo!\n";
    // The next generation of the pattern's cells (0, 0) (1, 0) (2, 0) (0, 1) (2, 1) (1, 2) under
    // B36/S23, worked out by hand; Conway's rule lacks its (1, 1).
    const Cells next = {{0, 0}, {0, 1}, {1, -1}, {1, 1}, {1, 2}, {2, 0}, {2, 1}};
    auto shifted = [&](int left, int top) {
        Cells cells;
        for (auto [c, r] : next) cells.emplace(left + c, top + r);
        return cells;
    };
    auto rule = [&] {
        return window->Run().WithSession([](Session& s) { return s.LifeRuleText(); });
    };

    QTemporaryDir dir;
    const QString path = dir.filePath("hole.rle");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(rle);
    f.close();
    Trigger("miIsLife");
    window->OpenFile(path);
    ASSERT_TRUE(WaitForLoad());
    EXPECT_EQ(rule(), "B36/S23");
    EXPECT_TRUE(Panel(2).contains("B36/S23")) << Panel(2).toStdString();
    Step();
    EXPECT_EQ(LiveCells(), shifted(44, 44)) << "placed around the centre cell (45, 45)";

    Trigger("acClear");
    Trigger("miIsLife");
    window->Run().WithSession([](Session& s) { s.SetLifeRule("B3/S23"); });
    SetClipboard(rle);
    Trigger("acPaste");
    ASSERT_TRUE(Selection().Floating());
    EXPECT_EQ(rule(), "B3/S23") << "selected when the pattern is placed";
    QTest::mouseMove(View(), At(20, 30));
    Click(20, 30);
    EXPECT_EQ(rule(), "B36/S23");
    Step();
    EXPECT_EQ(LiveCells(), shifted(20, 30));
    // One undo takes the step, the next the paste with its rule.
    Trigger("acUndo");
    Trigger("acUndo");
    EXPECT_EQ(Population(), 0);
    EXPECT_EQ(rule(), "B3/S23");
}

}  // namespace
}  // namespace orvane::testing
