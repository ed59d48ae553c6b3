// SPDX-License-Identifier: GPL-3.0-or-later
// The board on screen: a scrolled grid of square cells with one-pixel silver lines where they are
// large enough to show them, or zoomed out a pixel for a block of cells, painted from the run
// control's published frame and never from the board itself.
#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "control/run_control.h"

class QPainter;

namespace orvane {

/// Only the cells in view are painted, straight from the frame, so a board of any size costs no
/// memory beyond the frame. Cells of kGridLineSize pixels and more are followed by a one-pixel
/// silver grid line: column c occupies the pixels [c * (size + 1), c * (size + 1) + size) of the
/// scrolled content, followed by its line; smaller cells lie side by side, c * size on. Zoomed out
/// beyond one pixel a cell, a pixel shows a block of Scale() by Scale() cells (Scale() a power of
/// two): pixel x shows columns [x * Scale(), (x + 1) * Scale()); rows alike.
class TBoardGrid : public QAbstractScrollArea {
    Q_OBJECT

public:
    using FrameSource = std::function<std::shared_ptr<Frame>()>;

    /// How large the board shows: cells of CellSize pixels, or, zoomed out (CellSize 1 only),
    /// a pixel for every block of Scale by Scale cells.
    struct Zoom {
        int CellSize = 1;
        int Scale = 1;

        bool operator==(const Zoom&) const = default;
        /// Whether this zoom shows more cells on the same pixels than other.
        bool SmallerThan(const Zoom& other) const {
            return Scale != other.Scale ? Scale > other.Scale : CellSize < other.CellSize;
        }
    };

    explicit TBoardGrid(QWidget* parent = nullptr);

    void SetFrameSource(FrameSource source);
    /// Where the grid tells which cells it shows, so that frames hold just those.
    using ViewSink = std::function<void(const BoardView&)>;
    void SetViewSink(ViewSink sink) { viewSink_ = std::move(sink); }

    /// Cell width and height in pixels, without the grid line; 1 when zoomed out.
    int CellSize() const { return zoom_.CellSize; }
    /// The side of the block of cells a pixel shows: 1 unless zoomed out.
    int Scale() const { return zoom_.Scale; }
    Zoom CurrentZoom() const { return zoom_; }
    /// Cells of pixels pixels, not zoomed out.
    void SetCellSize(int pixels);
    void SetZoom(Zoom zoom);
    /// Whether grid lines are drawn between the cells: only from kGridLineSize pixels a cell on.
    bool GridLines() const { return zoom_.Scale == 1 && zoom_.CellSize >= kGridLineSize; }
    static constexpr int kGridLineSize = 4;
    /// Pixels from one cell's left edge to the next one's, not zoomed out.
    int Pitch() const { return PitchOf(zoom_.CellSize); }
    static int PitchOf(int cellSize) { return cellSize + (cellSize >= kGridLineSize ? 1 : 0); }
    /// The screen pixels per cell along a row, fractions when zoomed out.
    double PixelsPerCell() const;

    /// Grows (notches > 0) or shrinks the cells by a quarter per notch, within kMaxZoomSize
    /// pixels down to one, then zooms out, doubling the blocks up to WholeBoardScale(), keeping
    /// the cell under viewportPos where it is.
    void ZoomAt(QPoint viewportPos, int notches);
    static constexpr int kMaxZoomSize = 64;
    /// The largest zoom, cells of at most maxCellSize pixels, at which columns by rows cells
    /// fit into room; zoomed out as little as that takes when not even one pixel a cell does.
    static Zoom Fitting(int64_t columns, int64_t rows, QSize room, int maxCellSize);
    /// The scale at which the whole board shows in the viewport without scroll bars (1 when it
    /// does at one pixel a cell): zooming out stops there.
    int WholeBoardScale() const;

    /// Repaints every cell in view, after the board may have changed size.
    void RepaintBoard();
    /// Repaints one cell at once (zoomed out, the pixel of its block).
    void RepaintCell(int column, int row);

    /// The cell under a point of the viewport, or (-1, -1) when the point lies on no cell; zoomed
    /// out, the top left cell of the block under it.
    QPoint CellAt(QPoint viewportPos) const;
    /// The cell's rectangle in viewport coordinates; zoomed out, the pixel of its block.
    QRect CellRect(int column, int row) const;
    /// The cells the viewport shows, at least one, at the grid's scale.
    BoardView VisibleCells() const;

    /// The tool tip shown while the pointer rests on the grid; empty switches it off.
    void SetHint(const QString& text);
    QString Hint() const { return hint_; }

signals:
    void CellPressed(int column, int row);
    void CellMoved(int column, int row);
    void CellReleased(int column, int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void UpdateScrollBars();
    /// The scrolled content's pixel where a cell begins, and the cell at a content pixel.
    int64_t PixelOf(int64_t cell) const;
    int64_t CellOf(int64_t pixel) const;
    /// Paints the exposed area of cells without grid lines, zoomed out or not, as one picture.
    void PaintPixels(QPainter& p, const Frame& frame, const QRect& area) const;
    /// Paints the exposed area of cells with grid lines, cell by cell.
    void PaintCells(QPainter& p, const Frame& frame, const QRect& area) const;

    FrameSource source_;
    ViewSink viewSink_;
    BoardView reportedView_;
    Zoom zoom_{9, 1};
    int columns_ = 0;
    int rows_ = 0;
    QString hint_;
    int wheelAngle_ = 0;  // a fine-grained wheel's turn short of a notch
};

}  // namespace orvane
