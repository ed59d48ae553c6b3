// SPDX-License-Identifier: GPL-3.0-or-later
// The board zoomed out beyond one pixel a cell: a pixel lit for any live cell of its block, grid
// lines only on cells large enough for them, zooming out step by step down to the whole board and
// back, a click toggling the top left cell of the block under the pointer, and a floating pattern
// drawn block by block.
#include <gtest/gtest.h>

#include <QTest>

#include <vector>

#include "core/board_region.h"
#include "support/edit_state.h"
#include "support/window_fixture.h"
#include "ui/board_selection.h"
#include "ui/colors.h"
#include "ui/edit_menu.h"

namespace orvane::testing {
namespace {

using Zoom = TBoardGrid::Zoom;

class ZoomTest : public WindowTest {
protected:
    /// Sets the board's cells and marks (one layer each), and shows the board anew.
    void Draw(const std::vector<QPoint>& live, const std::vector<QPoint>& marked = {}) {
        window->Run().WithSession([&](Session& s) {
            EditBoard(s, [&](Board& b) {
                b.Cells.Fill(false);
                b.Trail.Fill(false);
                for (const QPoint& p : live) b.Cells[p.x()][p.y()] = true;
                for (const QPoint& p : marked) b.Trail[p.x()][p.y()] = true;
                return true;
            });
        });
        window->Run().Republish();
        Grid()->RepaintBoard();
        Pump();
    }
    QColor PixelAt(QPoint p) { return QColor(View()->grab().toImage().pixel(p)); }
    TBoardSelection& Selection() { return window->findChild<TEditMenu*>("mnEdit")->Selection(); }
};

const QColor kWhite(Qt::white);

// Each block tried with its live cell last in the block and first in the next one: the pixel of
// the block with the cell is lit, its neighbours stay dark.
TEST_F(ZoomTest, APixelIsLitWhenAnyCellOfItsBlockLives) {
    Resize(600, 600);
    const QColor live = ToQColor(clBackground);
    for (const int scale : {2, 4, 16}) {
        SCOPED_TRACE(scale);
        Grid()->SetZoom({1, scale});
        ASSERT_EQ(Grid()->Scale(), scale);
        Draw({{4 * scale - 1, 6 * scale - 1}});
        EXPECT_EQ(PixelAt({3, 5}), live) << "the block's last cell";
        EXPECT_EQ(PixelAt({4, 5}), kWhite);
        EXPECT_EQ(PixelAt({3, 6}), kWhite);
        EXPECT_EQ(PixelAt({4, 6}), kWhite);
        Draw({{4 * scale, 6 * scale}});
        EXPECT_EQ(PixelAt({4, 6}), live) << "the next block's first cell";
        EXPECT_EQ(PixelAt({3, 5}), kWhite);
        EXPECT_EQ(PixelAt({3, 6}), kWhite);
        // A marked cell shows blue where no cell of its block lives.
        Draw({{4 * scale, 6 * scale}}, {{4 * scale + 1, 6 * scale}, {scale, scale}});
        EXPECT_EQ(PixelAt({4, 6}), live);
        EXPECT_EQ(PixelAt({1, 1}), ToQColor(clBlue));
    }
}

TEST_F(ZoomTest, GridLinesShowFromFourPixelsACell) {
    const QColor line(0xC0, 0xC0, 0xC0);
    Grid()->SetCellSize(TBoardGrid::kGridLineSize);
    ASSERT_TRUE(Grid()->GridLines());
    EXPECT_EQ(PixelAt({4, 1}), line);
    EXPECT_EQ(PixelAt({1, 4}), line);
    EXPECT_EQ(PixelAt({5, 1}), kWhite);

    Grid()->SetCellSize(TBoardGrid::kGridLineSize - 1);
    EXPECT_FALSE(Grid()->GridLines());
    const QImage shown = View()->grab().toImage();
    for (int x = 0; x < 30; ++x) EXPECT_EQ(QColor(shown.pixel(x, 1)), kWhite) << x;
    Click(1, 1);
    EXPECT_TRUE(Cell(1, 1));
    EXPECT_EQ(PixelAt({3, 3}), ToQColor(clBackground)) << "cell (1, 1) from pixel 3 on";
}

// "Мельче" shrinks the cells to one pixel, then doubles the blocks up to the scale that shows the
// whole board and no further; "Крупнее" halves them back to one pixel a cell, then grows cells.
TEST_F(ZoomTest, ZoomingOutStepsDownToTheWholeBoardAndBack) {
    Resize(2048, 2048);
    const int widest = Grid()->WholeBoardScale();
    ASSERT_GE(widest, 4);
    std::vector<Zoom> steps = {{7, 1}, {5, 1}, {4, 1}, {3, 1}, {2, 1}, {1, 1}};
    for (int scale = 2; scale <= widest; scale *= 2) steps.push_back({1, scale});
    ASSERT_EQ(Grid()->CurrentZoom(), Zoom({9, 1}));
    for (const Zoom& z : steps) {
        Trigger("acZoomOut");
        EXPECT_EQ(Grid()->CurrentZoom(), z) << z.CellSize << " " << z.Scale;
    }
    Trigger("acZoomOut");
    EXPECT_EQ(Grid()->CurrentZoom(), Zoom({1, widest})) << "the whole board already shows";
    EXPECT_TRUE(View()->rect().contains(Grid()->CellRect(2047, 2047)));
    for (int scale = widest / 2; scale >= 1; scale /= 2) {
        Trigger("acZoomIn");
        EXPECT_EQ(Grid()->CurrentZoom(), Zoom({1, scale})) << scale;
    }
    Trigger("acZoomIn");
    EXPECT_EQ(Grid()->CurrentZoom(), Zoom({2, 1}));
    // The chosen size is a cell size again.
    Grid()->SetZoom({1, 8});
    Trigger("acChosenSize");
    EXPECT_EQ(Grid()->CurrentZoom(), Zoom({9, 1}));
}

// Zoomed out, the cell under the pointer is the top left cell of its pixel's block: a click
// toggles it, a stroke toggles that cell of every block it enters, the status bar names it.
TEST_F(ZoomTest, AClickTogglesTheTopLeftCellOfTheBlockUnderThePointer) {
    Resize(600, 600);
    Grid()->SetZoom({1, 4});
    QTest::mouseMove(View(), {10, 7});
    EXPECT_EQ(Panel(6), "X-Y: 40 - 28");
    QTest::mouseClick(View(), Qt::LeftButton, {}, {10, 7});
    EXPECT_TRUE(Cell(40, 28));
    EXPECT_EQ(Population(), 1);
    EXPECT_EQ(PixelAt({10, 7}), ToQColor(clBackground));
    QTest::mouseClick(View(), Qt::LeftButton, {}, {10, 7});
    EXPECT_EQ(Population(), 0);
    EXPECT_EQ(PixelAt({10, 7}), kWhite);

    QTest::mousePress(View(), Qt::LeftButton, {}, {20, 20});
    QTest::mouseMove(View(), {21, 20});
    QTest::mouseMove(View(), {22, 20});
    QTest::mouseRelease(View(), Qt::LeftButton, {}, {22, 20});
    EXPECT_TRUE(Cell(80, 80) && Cell(84, 80) && Cell(88, 80));
    EXPECT_EQ(Population(), 3);
    for (const int x : {20, 21, 22}) EXPECT_EQ(PixelAt({x, 20}), ToQColor(clBackground)) << x;
    Trigger("acUndo");
    EXPECT_EQ(Population(), 0) << "the stroke is one step of undo";
}

// A floating pattern zoomed out shows a tinted pixel for every block that holds a cell of it.
TEST_F(ZoomTest, AFloatingPatternShowsBlockByBlock) {
    Resize(600, 600);
    Grid()->SetZoom({1, 4});
    TBoolField pattern(40, 40);
    pattern[13][13] = true;  // cell (21, 21) of the board: block (5, 5)
    pattern[20][23] = true;  // cell (28, 31): block (7, 7)
    Selection().Float(pattern);
    QTest::mouseMove(View(), {2, 2});
    ASSERT_EQ(Selection().FloatingAt(), QPoint(8, 8));
    EXPECT_NE(PixelAt({5, 5}), kWhite);
    EXPECT_NE(PixelAt({7, 7}), kWhite);
    EXPECT_EQ(PixelAt({6, 6}), kWhite);
    EXPECT_EQ(PixelAt({5, 7}), kWhite);
    QTest::mouseClick(View(), Qt::LeftButton, {}, {2, 2});
    EXPECT_TRUE(Cell(21, 21) && Cell(28, 31));
    EXPECT_EQ(Population(), 2);
}

}  // namespace
}  // namespace orvane::testing
