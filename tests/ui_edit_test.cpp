// SPDX-License-Identifier: GPL-3.0-or-later
// The "Правка" menu driven as a user drives it: the selection drawn with Shift + drag and removed,
// each command with its undo, turns and mirror images of a selection across the board's edges, the
// clipboard in RLE both ways, a pasted pattern floating under the pointer until a click places it,
// and the refusals of bad text and of an edit while a file loads.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

#include <set>
#include <utility>

#include "support/edit_window.h"

namespace orvane::testing {
namespace {

using EditTest = EditWindowTest;

TEST_F(EditTest, ShiftDragSelectsShowingItsSizeAndAClickOutsideOrEscapeRemovesIt) {
    QTest::mousePress(View(), Qt::LeftButton, Qt::ShiftModifier, At(6, 4));
    QTest::mouseMove(View(), At(2, 3));
    EXPECT_EQ(Panel(6), "Выделение: 5 × 2") << "the size while it is drawn";
    QTest::mouseRelease(View(), Qt::LeftButton, Qt::ShiftModifier, At(2, 3));
    EXPECT_EQ(Selected(), (CellRect{2, 3, 5, 2})) << "drawn from its bottom right corner";
    EXPECT_EQ(Population(), 0) << "a selection draws no cell";
    // Translucent: the selected empty cell is tinted, the grid shows through.
    const QColor inside = QColor(Pixel(3, 3));
    EXPECT_NE(inside.rgb(), qRgb(255, 255, 255));
    EXPECT_GT(inside.blue(), inside.red());
    EXPECT_GT(inside.red(), 128);
    EXPECT_EQ(Pixel(8, 3), qRgb(255, 255, 255));
    EXPECT_TRUE(Action("acCopy")->isEnabled());

    // A plain click inside draws as always; one outside removes the selection and draws nothing.
    Click(4, 4);
    EXPECT_TRUE(Cell(4, 4));
    Click(20, 20);
    EXPECT_FALSE(Selected());
    EXPECT_FALSE(Cell(20, 20));
    EXPECT_FALSE(Action("acCopy")->isEnabled());
    EXPECT_EQ(Pixel(3, 3), qRgb(255, 255, 255));
    // Without a selection a click draws.
    Click(20, 20);
    EXPECT_TRUE(Cell(20, 20));

    ShiftDrag({2, 3}, {3, 3});
    ASSERT_TRUE(Selected());
    QTest::keyClick(View(), Qt::Key_Escape);
    EXPECT_FALSE(Selected());
}

// Each command on a selection 4 wide and 2 high across the right edge (columns 88, 89, 0, 1 and
// rows 5, 6) of the 90 by 90 board, then its undo.
TEST_F(EditTest, EachCommandOnASelectionAcrossTheEdgeAndItsUndo) {
    const Cells start = {{88, 5}, {89, 5}, {1, 6}, {30, 30}};
    const CellRect selection{88, 5, 4, 2};
    struct Case {
        const char* action;
        Cells after;
        CellRect selected;
    };
    const Case cases[] = {
        {"acDelete", {{30, 30}}, selection},
        {"acCut", {{30, 30}}, selection},
        // A quarter turn: 2 wide and 4 high about the same centre, columns 89, 0 and rows 4 to 7.
        {"acRotateClockwise", {{0, 4}, {0, 5}, {89, 7}, {30, 30}}, {89, 4, 2, 4}},
        {"acRotateAnticlockwise", {{89, 7}, {89, 6}, {0, 4}, {30, 30}}, {89, 4, 2, 4}},
        {"acFlipHorizontal", {{0, 5}, {1, 5}, {88, 6}, {30, 30}}, selection},
        {"acFlipVertical", {{1, 5}, {88, 6}, {89, 6}, {30, 30}}, selection},
    };
    Trigger("miIsLife");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Trigger("acClear");
        Trigger("miIsLife");
        SetCells(start);
        Selection().Select(selection);
        Trigger(c.action);
        EXPECT_EQ(LiveCells(), c.after);
        EXPECT_EQ(Selected(), c.selected);
        ASSERT_TRUE(Action("acUndo")->isEnabled());
        Trigger("acUndo");
        EXPECT_EQ(LiveCells(), start) << "one undo takes the whole command back";
        Trigger("acRedo");
        EXPECT_EQ(LiveCells(), c.after);
    }
    // Cut left the cells on the clipboard, its trailing dead cells left out.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "x = 4, y = 2, rule = B3/S23\n2o$3bo!\n");
}

TEST_F(EditTest, ATurnThatWouldNotFitTheBoardIsRefusedAndChangesNothing) {
    Resize(10, 6);
    SetCells({{0, 0}, {9, 5}});
    // Turned, 7 wide and 2 high would be 7 high on a board 6 high.
    Selection().Select({0, 0, 7, 2});
    ModalAnswers answers({});
    ModalAnswers dialogs({answers.Message(QMessageBox::Ok)});
    Trigger("acRotateClockwise");
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.AllAnswered(); }, 5000));
    EXPECT_EQ(answers.seen.value(0), "Orvane|Повёрнутое выделение не помещается на поле.");
    EXPECT_EQ(LiveCells(), (Cells{{0, 0}, {9, 5}}));
    EXPECT_EQ(Selected(), (CellRect{0, 0, 7, 2}));

    // 6 wide turns into 6 high, as high as the board.
    Selection().Select({0, 0, 6, 2});
    Trigger("acRotateClockwise");
    EXPECT_EQ(Selected(), (CellRect{2, 4, 2, 6}));
    EXPECT_EQ(LiveCells(), (Cells{{3, 4}, {9, 5}}));
}

TEST_F(EditTest, ACopiedGliderIsOnTheClipboardAsRle) {
    Trigger("miIsLife");
    for (auto [c, r] : {std::pair{11, 10}, {12, 11}, {10, 12}, {11, 12}, {12, 12}}) Click(c, r);
    ShiftDrag({10, 10}, {12, 12});
    QTest::keyClick(View(), Qt::Key_Insert, Qt::ControlModifier);
    ASSERT_TRUE(WaitForClipboard());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n");
    EXPECT_EQ(Population(), 5) << "copying leaves the board as it is";

    // Select all (the live cells' bounds), then a long row: lines of at most 70 characters.
    Trigger("acClear");
    for (int c = 0; c < 90; c += 2) SetCells({{c, 0}});
    Trigger("acSelectAll");
    EXPECT_EQ(Selected(), (CellRect{0, 0, 89, 1}));
    Trigger("acCopy");
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "x = 89, y = 1, rule = B3/S23");
    for (const QString& line : lines) EXPECT_LE(line.size(), 70) << line.toStdString();
    EXPECT_EQ(lines.mid(1).join(""), QString("ob").repeated(44) + "o!");
}

// Text another program put on the clipboard floats under the pointer until a click places it, in
// every format Load reads; the placed cells are drawn as a stroke draws them, in every field kind.
TEST_F(EditTest, PastedTextFloatsUnderThePointerUntilAClickPlacesIt) {
    struct Case {
        const char* text;
        const char* kind;
        Cells placed;  // with the pattern's corner at (20, 30)
    };
    const Case cases[] = {
        {"#N Glider\n#O Richard K. Guy\n#C A comment\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n",
         "miIsLife",
         {{21, 30}, {22, 31}, {20, 32}, {21, 32}, {22, 32}}},
        {"#Life 1.06\n-1 4\n0 4\n1 5\n", "miIsGravity", {{20, 30}, {21, 30}, {22, 31}}},
        {"#Life 1.05\n#P 0 0\n.*\n*.\n", "miIsGravityTrue", {{21, 30}, {20, 31}}},
        {"!Name: block\nOO\nOO\n", "miIsGravityTrue", {{20, 30}, {21, 30}, {20, 31}, {21, 31}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Trigger("acClear");
        Trigger(c.kind);
        window->Run().WithSession([](Session& s) {
            EditBoard(s, [](Board& b) { b.Trail[21][30] = true; });
        });
        SetClipboard(c.text);
        QTest::keyClick(View(), Qt::Key_Insert, Qt::ShiftModifier);
        ASSERT_TRUE(WaitForClipboard());
        ASSERT_TRUE(Selection().Floating());
        QTest::mouseMove(View(), At(5, 5));
        QTest::mouseMove(View(), At(20, 30));
        EXPECT_EQ(Selection().FloatingAt(), QPoint(20, 30));
        EXPECT_EQ(Population(), 0) << "nothing is placed before the click";
        for (auto [col, row] : c.placed) {
            const QColor shown(Pixel(col, row));
            EXPECT_GT(shown.red(), shown.blue()) << "the floating cells show under the pointer";
        }
        Click(20, 30);
        EXPECT_FALSE(Selection().Floating());
        EXPECT_EQ(LiveCells(), c.placed);
        EXPECT_FALSE(window->Run().WithSession([](Session& s) {
            return s.board().Trail[21][30] != 0;
        })) << "a placed cell is no longer marked, as after a stroke";
        Trigger("acUndo");
        EXPECT_EQ(Population(), 0);
    }

    // Escape gives the floating pattern up; a pattern placed across the corner wraps.
    SetClipboard("x = 2, y = 1\n2o!\n");
    Trigger("acPaste");
    Trigger("acDeselect");
    EXPECT_FALSE(Selection().Floating());
    Click(40, 40);
    EXPECT_EQ(LiveCells(), (Cells{{40, 40}}));
    Trigger("acPaste");
    QTest::mouseMove(View(), At(89, 89));
    Click(89, 89);
    EXPECT_EQ(LiveCells(), (Cells{{40, 40}, {89, 89}, {0, 89}}));
    EXPECT_EQ(Selected(), (CellRect{89, 89, 2, 1}));
}

// Bad text gives the message a pattern file with that text gives, and the board stays.
TEST_F(EditTest, BadClipboardTextGivesTheBadFilesMessage) {
    QTemporaryDir dir;
    const QByteArray bad = "x = 3, y = 3\nbo$2b\x01o!\n";
    QFile file(dir.filePath("bad.rle"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bad);
    file.close();
    Click(7, 7);
    ModalAnswers fromFile({});
    ModalAnswers fileDialogs({fromFile.Message(QMessageBox::Ok)});
    window->OpenFile(file.fileName());
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileDialogs.AllAnswered(); }, 5000));
    ASSERT_TRUE(WaitForLoad());
    Trigger("acUndo");
    ASSERT_EQ(LiveCells(), (Cells{{7, 7}}));

    const QByteArray life106 = "#Life 1.06\n0 1\nzero one\n";
    for (const QByteArray& text : {bad, life106, QByteArray("")}) {
        SCOPED_TRACE(text.toStdString());
        SetClipboard(QString::fromUtf8(text));
        ModalAnswers fromClipboard({});
        ModalAnswers dialogs({fromClipboard.Message(QMessageBox::Ok)});
        Trigger("acPaste");
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.AllAnswered(); }, 5000));
        EXPECT_FALSE(Selection().Floating());
        EXPECT_EQ(LiveCells(), (Cells{{7, 7}}));
        if (text == bad)
            EXPECT_EQ(fromClipboard.seen.value(0), fromFile.seen.value(0));
        else
            EXPECT_TRUE(fromClipboard.seen.value(0).startsWith("Orvane|"));
    }
}

// An edit is refused where a stroke is, while a file is read for the board; during a run it
// changes the board the run goes on from.
TEST_F(EditTest, EditsAreRefusedWhileAFileLoadsAndTakeEffectDuringARun) {
    Trigger("miIsLife");
    SetCells({{5, 5}, {6, 5}, {5, 6}, {6, 6}, {40, 40}, {41, 40}, {40, 41}, {41, 41}});
    Selection().Select({4, 4, 4, 4});
    Trigger("acStart");
    ASSERT_TRUE(QTest::qWaitFor([&] { return StepNo() >= 2; }, 10000));
    Trigger("acDelete");
    EXPECT_TRUE(window->Run().Running());
    EXPECT_EQ(LiveCells(), (Cells{{40, 40}, {41, 40}, {40, 41}, {41, 41}}));
    Trigger("acStart");
    ASSERT_TRUE(WaitForStep());

    QTemporaryDir dir;
    const QString big = dir.filePath("big.ov");
    const int fd = ::open(big.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, int64_t{512} << 20), 0);
    ::close(fd);
    Selection().Select({39, 39, 4, 4});
    window->OpenFile(big);
    ASSERT_TRUE(window->Loading());
    for (const char* action : {"acDelete", "acPaste"}) {
        SCOPED_TRACE(action);
        SetClipboard("x = 1, y = 1\no!\n");
        ModalAnswers answers({});
        ModalAnswers dialogs({answers.Message(QMessageBox::Ok)});
        Trigger(action);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.AllAnswered(); }, 5000));
        EXPECT_EQ(answers.seen.value(0), "Orvane|Поле нельзя изменить, пока загружается файл.");
        EXPECT_FALSE(Selection().Floating());
    }
    EXPECT_EQ(Population(), 4) << "the board the file is read for stays as it was";
    window.reset();
}

}  // namespace
}  // namespace orvane::testing
