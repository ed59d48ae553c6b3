// SPDX-License-Identifier: GPL-3.0-or-later
// The board on screen: a scrolled grid of square cells with one-pixel silver lines, painted from
// the run control's published frame and never from the board itself.
#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

#include "control/run_control.h"

namespace orvane {

/// Only the cells in view are painted, straight from the frame, so a board of any size costs no
/// memory beyond the frame. Column c occupies the pixels [c * (size + 1), c * (size + 1) + size)
/// of the scrolled content, followed by its grid line; rows alike.
class TBoardGrid : public QAbstractScrollArea {
    Q_OBJECT

public:
    using FrameSource = std::function<std::shared_ptr<Frame>()>;

    explicit TBoardGrid(QWidget* parent = nullptr);

    void SetFrameSource(FrameSource source);
    /// Where the grid tells which cells it shows, so that frames hold just those.
    using ViewSink = std::function<void(const BoardView&)>;
    void SetViewSink(ViewSink sink) { viewSink_ = std::move(sink); }

    int CellSize() const { return cellSize_; }
    /// Cell width and height in pixels, without the grid line.
    void SetCellSize(int pixels);
    /// Grows (notches > 0) or shrinks the cells by a quarter per notch, within 1 to kMaxZoomSize
    /// pixels, keeping the cell under viewportPos where it is.
    void ZoomAt(QPoint viewportPos, int notches);
    static constexpr int kMaxZoomSize = 64;

    /// Repaints every cell in view, after the board may have changed size.
    void RepaintBoard();
    /// Repaints one cell at once.
    void RepaintCell(int column, int row);

    /// The cell under a point of the viewport, or (-1, -1) when the point lies on no cell.
    QPoint CellAt(QPoint viewportPos) const;
    /// The cell's rectangle in viewport coordinates.
    QRect CellRect(int column, int row) const;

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
    int Pitch() const { return cellSize_ + 1; }
    void UpdateScrollBars();
    /// The cells the viewport shows, at least one.
    BoardView VisibleCells() const;

    FrameSource source_;
    ViewSink viewSink_;
    BoardView reportedView_;
    int cellSize_ = 9;
    int columns_ = 0;
    int rows_ = 0;
    QString hint_;
    int wheelAngle_ = 0;  // a fine-grained wheel's turn short of a notch
};

}  // namespace orvane
