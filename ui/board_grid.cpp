// SPDX-License-Identifier: GPL-3.0-or-later
// The board on screen: a scrolled grid painted from the published frame.
#include "board_grid.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <climits>

#include "colors.h"

namespace orvane {

namespace {

// Paints a scrolled board straight from a frame fetched through source_, and turns mouse positions
// back into cell indices for its signals. Scroll bar values are pixel offsets, and Pitch(), the
// cell size plus one line pixel, links them to cells in painting, hit testing and zooming alike.
// columns_ and rows_ hold the board size last seen by RepaintBoard and set the scroll ranges, so
// RepaintBoard has to run after the board changes size. While painting, the grid reports the cells
// in view to viewSink_ and then fetches the frame again.
const QColor kGridLine(0xC0, 0xC0, 0xC0);

// Saturates instead of wrapping round, so a position too far away for an int stays far off the
// screen on the correct side.
int ClampToInt(qint64 v) { return static_cast<int>(std::clamp<qint64>(v, INT_MIN, INT_MAX)); }

bool SameView(const BoardView& a, const BoardView& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
}

}  // namespace

TBoardGrid::TBoardGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    // Without tracking, moves would arrive only while a button is held, and CellMoved would not
    // follow a hovering pointer.
    viewport()->setMouseTracking(true);
    // Qt no longer erases the background, so paintEvent must cover every exposed pixel itself; its
    // first fill does that.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TBoardGrid::SetFrameSource(FrameSource source) {
    source_ = std::move(source);
    RepaintBoard();
}

void TBoardGrid::SetCellSize(int pixels) {
    // A size of at least 1 keeps Pitch() at 2 or more, so no division by it meets zero. The upper
    // limit kMaxZoomSize binds ZoomAt only.
    cellSize_ = std::max(1, pixels);
    UpdateScrollBars();
    viewport()->update();
}

void TBoardGrid::ZoomAt(QPoint viewportPos, int notches) {
    int size = cellSize_;
    // Integer division would stall small sizes (3 * 5 / 4 is 3), so each notch adds at least one
    // pixel. From 9, one notch gives 11 and the next 13.
    for (; notches > 0 && size < kMaxZoomSize; --notches)
        size = std::min(kMaxZoomSize, std::max(size + 1, size * 5 / 4));
    for (; notches < 0 && size > 1; ++notches) size = std::max(1, std::min(size - 1, size * 4 / 5));
    if (size == cellSize_) return;

    // The point keeps its cell and its place within the cell, in proportion to the new pitch.
    auto follow = [&](QScrollBar* bar, int pos, int oldPitch) {
        // Example for a zoom from size 9 to 11, pitch 10 to 12: with pos 25 and the bar at 100,
        // content is 125, which is cell 12, pixel 5. Pixel 5 scales to 6, and the bar goes to 12 *
        // 12 + 6 - 25 = 125, which puts cell 12 under the point again.
        const qint64 content = qint64{pos} + bar->value();
        const qint64 cell = content / oldPitch;
        const qint64 within = content % oldPitch * Pitch() / oldPitch;
        bar->setValue(ClampToInt(cell * Pitch() + within - pos));
    };
    // Taken before SetCellSize changes the pitch. SetCellSize in turn comes before the bars are
    // moved, because a grown board needs its wider range first or setValue would cut the new
    // offset.
    const int oldPitch = Pitch();
    SetCellSize(size);
    follow(horizontalScrollBar(), viewportPos.x(), oldPitch);
    follow(verticalScrollBar(), viewportPos.y(), oldPitch);
}

void TBoardGrid::RepaintBoard() {
    const std::shared_ptr<Frame> frame = source_ ? source_() : nullptr;
    const int columns = frame ? frame->ColCount : 0;
    const int rows = frame ? frame->RowCount : 0;
    // A missing source or frame counts as a board of 0 by 0. The scroll ranges are recomputed only
    // when the size differs, while the repaint is queued in either case.
    if (columns != columns_ || rows != rows_) {
        columns_ = columns;
        rows_ = rows;
        UpdateScrollBars();
    }
    viewport()->update();
}

void TBoardGrid::RepaintCell(int column, int row) {
    if (column < 0 || row < 0) return;
    // repaint() paints before it returns, where update() would wait for the event loop. The
    // rectangle leaves out the grid lines, which a change of colour does not touch.
    viewport()->repaint(CellRect(column, row));
}

QPoint TBoardGrid::CellAt(QPoint viewportPos) const {
    const qint64 x = qint64{viewportPos.x()} + horizontalScrollBar()->value();
    const qint64 y = qint64{viewportPos.y()} + verticalScrollBar()->value();
    // Tested before dividing, since division rounds toward zero and would put a point just left of
    // the board in column 0. A grid line counts with the cell before it: at size 9, pixels 0 to 9
    // are column 0.
    if (x < 0 || y < 0) return {-1, -1};
    const qint64 column = x / Pitch();
    const qint64 row = y / Pitch();
    if (column >= columns_ || row >= rows_) return {-1, -1};
    return {static_cast<int>(column), static_cast<int>(row)};
}

QRect TBoardGrid::CellRect(int column, int row) const {
    return QRect(ClampToInt(qint64{column} * Pitch() - horizontalScrollBar()->value()),
                 ClampToInt(qint64{row} * Pitch() - verticalScrollBar()->value()), cellSize_,
                 cellSize_);
}

void TBoardGrid::SetHint(const QString& text) {
    if (text == hint_) return;
    hint_ = text;
    // A tip already on screen is replaced or hidden at once; otherwise the new text waits for the
    // next tool tip event.
    if (hint_.isEmpty())
        QToolTip::hideText();
    else if (QToolTip::isVisible())
        QToolTip::showText(QCursor::pos(), hint_, viewport());
}

void TBoardGrid::UpdateScrollBars() {
    const QSize view = viewport()->size();
    const int width = ClampToInt(qint64{columns_} * Pitch());
    const int height = ClampToInt(qint64{rows_} * Pitch());
    // The range is the part of the board that does not fit, so a board smaller than the viewport
    // gets 0 and cannot scroll. Narrowing a range also pulls the bar's current value back into it.
    horizontalScrollBar()->setRange(0, std::max(0, width - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, height - view.height()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
    horizontalScrollBar()->setSingleStep(Pitch());
    verticalScrollBar()->setSingleStep(Pitch());
}

void TBoardGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void TBoardGrid::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    const QRect exposed = event->rect();
    p.fillRect(exposed, palette().color(QPalette::Window));

    // Holding the shared pointer keeps this frame alive until painting ends, even if a newer one
    // is published meanwhile.
    std::shared_ptr<Frame> frame = source_ ? source_() : nullptr;
    if (!frame || frame->ColCount <= 0 || frame->RowCount <= 0) return;
    // Frames hold the cells in view only: a view that moved or grew is reported, and cells the frame
    // was not made for are asked for. While a step holds the board the request waits for the step's
    // repaint, and those cells show empty meanwhile.
    if (const BoardView view = VisibleCells();
        viewSink_ && (!SameView(view, reportedView_) || !frame->HoldsView(view))) {
        reportedView_ = view;
        viewSink_(view);
        frame = source_();
    }

    // Pixel positions on the board take 64 bits: a wide board of large cells reaches far beyond
    // what an int holds. Those on the screen are small again once the scroll offset is taken off.
    const qint64 dx = horizontalScrollBar()->value();
    const qint64 dy = verticalScrollBar()->value();
    const qint64 pitch = Pitch();
    const QRect content(ClampToInt(-dx), ClampToInt(-dy), ClampToInt(frame->ColCount * pitch),
                        ClampToInt(frame->RowCount * pitch));
    const QRect area = exposed & content;
    if (area.isEmpty()) return;

    // Only columns and rows touching the exposed area are visited. With pitch 10, offset 25 and an
    // area from pixel 0 to 99, the columns run from 25 / 10 = 2 to 124 / 10 = 12; right() is the
    // last pixel inside, so no one is subtracted.
    const qint64 c0 = (area.left() + dx) / pitch;
    const qint64 c1 = std::min<qint64>(frame->ColCount - 1, (area.right() + dx) / pitch);
    const qint64 r0 = (area.top() + dy) / pitch;
    const qint64 r1 = std::min<qint64>(frame->RowCount - 1, (area.bottom() + dy) / pitch);

    // Most cells are empty: paint the area white, lay the grid lines over it, then only the cells
    // that are not white.
    p.fillRect(area, Qt::white);
    for (qint64 c = c0; c <= c1; ++c)
        p.fillRect(QRect(static_cast<int>(c * pitch + cellSize_ - dx), area.top(), 1, area.height()),
                   kGridLine);
    for (qint64 r = r0; r <= r1; ++r)
        p.fillRect(QRect(area.left(), static_cast<int>(r * pitch + cellSize_ - dy), area.width(), 1),
                   kGridLine);
    for (qint64 c = c0; c <= c1; ++c) {
        for (qint64 r = r0; r <= r1; ++r) {
            const TColor color = frame->CellColor(static_cast<int32_t>(c), static_cast<int32_t>(r));
            if (color != clWhite)
                p.fillRect(QRect(static_cast<int>(c * pitch - dx), static_cast<int>(r * pitch - dy),
                                 cellSize_, cellSize_),
                           ToQColor(color));
        }
    }
}

BoardView TBoardGrid::VisibleCells() const {
    const int pitch = Pitch();
    const int left = horizontalScrollBar()->value() / pitch;
    const int top = verticalScrollBar()->value() / pitch;
    const QSize size = viewport()->size();
    // The 2 allows for cells cut at both edges: 95 pixels at pitch 10 can touch 11 cells when the
    // first shows just its last pixel. The result is not cut to the board, so it may reach past
    // the last column or row.
    return {left, top, std::max(1, size.width() / pitch + 2), std::max(1, size.height() / pitch + 2)};
}

void TBoardGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint cell = CellAt(event->position().toPoint());
    // A press beside the board is emitted too, as (-1, -1), so receivers have to check the
    // indices; moves and releases do the same.
    emit CellPressed(cell.x(), cell.y());
}

void TBoardGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint cell = CellAt(event->position().toPoint());
    emit CellMoved(cell.x(), cell.y());
}

void TBoardGrid::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint cell = CellAt(event->position().toPoint());
    emit CellReleased(cell.x(), cell.y());
}

void TBoardGrid::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // Small turns add up until they make a notch of 120 units: three turns of 50 give one notch
    // and leave 30. Division rounds toward zero, so the remainder keeps its sign when turning
    // backwards.
    wheelAngle_ += event->angleDelta().y();
    const int notches = wheelAngle_ / QWheelEvent::DefaultDeltasPerStep;
    wheelAngle_ -= notches * QWheelEvent::DefaultDeltasPerStep;
    ZoomAt(event->position().toPoint(), notches);
    event->accept();
}

bool TBoardGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        if (hint_.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), hint_, viewport());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

}  // namespace orvane
