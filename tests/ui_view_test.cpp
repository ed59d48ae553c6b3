// SPDX-License-Identifier: GPL-3.0-or-later
// The "Вид" menu and the ways about the board: the whole board fitted into the window and the view
// centred on the live cells, on boards smaller and larger than the window; zooming by steps and
// back to the chosen cell size; the arrow keys and the middle mouse button; a loaded pattern in
// view.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "support/edit_state.h"
#include "support/window_fixture.h"
#include "ui/view_navigation.h"

namespace orvane::testing {
namespace {

class ViewTest : public WindowTest {
protected:
    QScrollBar* H() { return Grid()->horizontalScrollBar(); }
    QScrollBar* V() { return Grid()->verticalScrollBar(); }
    /// Whether the cell is wholly in the viewport.
    bool InView(int c, int r) { return View()->rect().contains(Grid()->CellRect(c, r)); }
    /// How far the cell's centre is from the viewport's, in pixels.
    int OffCentre(int c, int r) {
        return (Grid()->CellRect(c, r).center() - View()->rect().center()).manhattanLength();
    }
    void SetCell(int c, int r) {
        window->Run().WithSession([&](Session& s) {
            EditBoard(s, [&](Board& b) { b.Cells[c][r] = true; });
        });
    }
};

// The largest cells that show the whole board, or zoomed out the smallest blocks: one step larger
// and it would not fit. Any board fits, without scroll bars.
TEST_F(ViewTest, FitShowsTheWholeBoardWithTheLargestCellsThatFit) {
    for (const auto& board :
         {std::pair{90, 90}, {40, 25}, {3, 200}, {2048, 2048}, {20000, 300}, {3, 20000}}) {
        const int columns = board.first, rows = board.second;
        SCOPED_TRACE(std::to_string(columns) + " x " + std::to_string(rows));
        Resize(columns, rows);
        Trigger("acFitBoard");
        const int size = Grid()->CellSize();
        const int scale = Grid()->Scale();
        const QSize room = Grid()->maximumViewportSize();
        auto fits = [&](int cellSize, int blocks) {
            auto extent = [&](int count) -> int64_t {
                return blocks > 1 ? (count + blocks - 1) / blocks
                                  : int64_t{count} * TBoardGrid::PitchOf(cellSize);
            };
            return extent(columns) <= room.width() && extent(rows) <= room.height();
        };
        EXPECT_TRUE(fits(size, scale));
        EXPECT_FALSE(scale > 1 ? fits(1, scale / 2) : fits(size + 1, 1));
        EXPECT_TRUE(InView(0, 0) && InView(columns - 1, rows - 1));
        EXPECT_EQ(H()->maximum(), 0);
        EXPECT_EQ(V()->maximum(), 0);
    }
}

// A board larger than the window at one pixel a cell, seen from its middle with large cells:
// zoomed out, the whole of it from its corner.
TEST_F(ViewTest, FitOnABoardLargerThanTheWindowZoomsOut) {
    Resize(3000, 2000);
    Grid()->SetCellSize(20);
    H()->setValue(H()->maximum() / 2);
    V()->setValue(V()->maximum() / 2);
    Trigger("acFitBoard");
    EXPECT_EQ(Grid()->CellSize(), 1);
    EXPECT_GT(Grid()->Scale(), 1);
    EXPECT_EQ(Grid()->CellAt({0, 0}), QPoint(0, 0));
    EXPECT_TRUE(InView(2999, 1999));
}

TEST_F(ViewTest, CentreGoesToTheLiveCellsOrTheBoardsMiddle) {
    Resize(500, 400);
    Trigger("acCentre");
    EXPECT_LE(OffCentre(250, 200), 10) << "an empty board: its centre";
    SetCell(430, 350);
    SetCell(440, 370);
    ASSERT_FALSE(InView(435, 360));
    Trigger("acCentre");
    EXPECT_LE(OffCentre(435, 360), 10);

    // A board smaller than the window: the scroll bars have no room, the cells stay in view.
    Resize(20, 20);
    Trigger("acCentre");
    EXPECT_EQ(H()->value(), 0);
    EXPECT_TRUE(InView(0, 0) && InView(19, 19));
}

TEST_F(ViewTest, ZoomStepsAndBackToTheChosenSize) {
    ASSERT_EQ(Grid()->CellSize(), 9);
    QTest::keyClick(View(), Qt::Key_Plus);
    Pump();
    EXPECT_EQ(Grid()->CellSize(), 11);
    Trigger("acZoomIn");
    EXPECT_EQ(Grid()->CellSize(), 13);
    QTest::keyClick(View(), Qt::Key_Minus);
    Pump();
    Trigger("acZoomOut");
    EXPECT_EQ(Grid()->CellSize(), 8);

    // The size dialog's size is the one to go back to.
    Trigger("acChosenSize");
    EXPECT_EQ(Grid()->CellSize(), 9);
    ModalAnswers answers({});
    ModalAnswers dialogs({answers.Size("90", "5", true)});
    Trigger("acFieldLen");
    ASSERT_TRUE(dialogs.AllAnswered());
    Trigger("acZoomIn");
    ASSERT_NE(Grid()->CellSize(), 5);
    QTest::keyClick(View(), Qt::Key_0, Qt::ControlModifier);
    Pump();
    EXPECT_EQ(Grid()->CellSize(), 5);
}

TEST_F(ViewTest, ArrowKeysAndTheMiddleButtonMoveTheView) {
    Resize(500, 500);
    Grid()->setFocus();
    const int x = H()->value();
    const int y = V()->value();
    QTest::keyClick(Grid(), Qt::Key_Right);
    QTest::keyClick(Grid(), Qt::Key_Down);
    EXPECT_GT(H()->value(), x);
    EXPECT_GT(V()->value(), y);
    QTest::keyClick(Grid(), Qt::Key_Left);
    QTest::keyClick(Grid(), Qt::Key_Up);
    EXPECT_EQ(H()->value(), x);
    EXPECT_EQ(V()->value(), y);

    // The board follows the pointer; nothing is drawn.
    const QPoint from = At(30, 20);
    QTest::mousePress(View(), Qt::MiddleButton, {}, from);
    QTest::mouseMove(View(), from - QPoint(100, 60));
    QTest::mouseRelease(View(), Qt::MiddleButton, {}, from - QPoint(100, 60));
    EXPECT_EQ(H()->value(), x + 100);
    EXPECT_EQ(V()->value(), y + 60);
    EXPECT_EQ(Population(), 0);
}

// A pattern loads into the board's middle; the view goes there, with cells small enough for all
// of it to show.
TEST_F(ViewTest, ALoadedPatternIsInView) {
    Resize(600, 600);
    QTemporaryDir dir;
    QFile file(dir.filePath("wide.rle"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x = 300, y = 1\no298bo!\n");
    file.close();
    ASSERT_FALSE(InView(300, 300));
    window->OpenFile(file.fileName());
    ASSERT_TRUE(WaitForLoad());
    ASSERT_EQ(Population(), 2);
    const std::vector<QPoint> live = window->Run().WithSession([](Session& s) {
        std::vector<QPoint> cells;
        for (int c = 0; c < s.board().ColCount; ++c)
            for (int r = 0; r < s.board().RowCount; ++r)
                if (s.board().Cells[c][r]) cells.emplace_back(c, r);
        return cells;
    });
    ASSERT_EQ(live.size(), 2u);
    for (const QPoint& cell : live) EXPECT_TRUE(InView(cell.x(), cell.y())) << cell.x();
    EXPECT_LT(Grid()->CellSize(), 9);
}

}  // namespace
}  // namespace orvane::testing
