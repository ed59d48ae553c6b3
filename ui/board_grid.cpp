// SPDX-License-Identifier: GPL-3.0-or-later
// The board on screen: a scrolled grid painted from the published frame.
#include "board_grid.h"

#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <bit>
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

// Zoomed out no further than this: the pixel positions of the widest board stay far inside 64 bits.
constexpr int64_t kMaxScale = int64_t{1} << 30;

// The scale, a power of two, at which count cells take at most pixels pixels.
int64_t ScaleFor(int64_t count, int pixels) {
    int64_t scale = 1;
    while ((count + scale - 1) / scale > pixels && scale < kMaxScale) scale *= 2;
    return scale;
}

// The largest cell size at which count cells take at most pixels pixels, grid lines included
// where cells that large show them; 0 when not even one pixel a cell fits.
int64_t SizeFor(int64_t count, int pixels) {
    if (count <= 0) return INT_MAX;
    const int64_t pitch = pixels / count;
    if (pitch - 1 >= TBoardGrid::kGridLineSize) return pitch - 1;
    return std::min<int64_t>(pitch, TBoardGrid::kGridLineSize - 1);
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

void TBoardGrid::SetCellSize(int pixels) { SetZoom({pixels, 1}); }

void TBoardGrid::SetZoom(Zoom zoom) {
    zoom_.Scale = static_cast<int>(std::bit_floor(static_cast<unsigned>(std::max(1, zoom.Scale))));
    zoom_.CellSize = zoom_.Scale > 1 ? 1 : std::max(1, zoom.CellSize);
    UpdateScrollBars();
    viewport()->update();
}

double TBoardGrid::PixelsPerCell() const { return zoom_.Scale > 1 ? 1.0 / zoom_.Scale : Pitch(); }

int64_t TBoardGrid::PixelOf(int64_t cell) const {
    return zoom_.Scale > 1 ? cell / zoom_.Scale : cell * Pitch();
}

int64_t TBoardGrid::CellOf(int64_t pixel) const {
    return zoom_.Scale > 1 ? pixel * zoom_.Scale : pixel / Pitch();
}

TBoardGrid::Zoom TBoardGrid::Fitting(int64_t columns, int64_t rows, QSize room, int maxCellSize) {
    const int width = std::max(1, room.width());
    const int height = std::max(1, room.height());
    const int64_t scale = std::max(ScaleFor(columns, width), ScaleFor(rows, height));
    if (scale > 1) return {1, static_cast<int>(scale)};
    const int64_t size = std::min(SizeFor(columns, width), SizeFor(rows, height));
    return {static_cast<int>(std::clamp<int64_t>(size, 1, maxCellSize)), 1};
}

int TBoardGrid::WholeBoardScale() const {
    return Fitting(columns_, rows_, maximumViewportSize(), kMaxZoomSize).Scale;
}

void TBoardGrid::ZoomAt(QPoint viewportPos, int notches) {
    Zoom zoom = zoom_;
    for (; notches > 0; --notches) {
        if (zoom.Scale > 1)
            zoom.Scale /= 2;
        else if (zoom.CellSize < kMaxZoomSize)
            zoom.CellSize =
                std::min(kMaxZoomSize, std::max(zoom.CellSize + 1, zoom.CellSize * 5 / 4));
    }
    const int widest = WholeBoardScale();
    for (; notches < 0; ++notches) {
        if (zoom.CellSize > 1)
            zoom.CellSize = std::max(1, std::min(zoom.CellSize - 1, zoom.CellSize * 4 / 5));
        else if (zoom.Scale < widest)
            zoom.Scale *= 2;
    }
    if (zoom == zoom_) return;

    // The point keeps its cell, and between cells of the old and new size its place within the
    // cell in proportion to the new pitch; zoomed out, it keeps the block holding that cell.
    const Zoom old = zoom_;
    const int oldPitch = Pitch();
    SetZoom(zoom);
    auto follow = [&](QScrollBar* bar, int pos) {
        const qint64 content = qint64{pos} + bar->value();
        const qint64 cell = old.Scale > 1 ? content * old.Scale : content / oldPitch;
        const qint64 within =
            old.Scale > 1 || zoom_.Scale > 1 ? 0 : content % oldPitch * Pitch() / oldPitch;
        bar->setValue(ClampToInt(PixelOf(cell) + within - pos));
    };
    follow(horizontalScrollBar(), viewportPos.x());
    follow(verticalScrollBar(), viewportPos.y());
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
    if (x < 0 || y < 0) return {-1, -1};
    const qint64 column = CellOf(x);
    const qint64 row = CellOf(y);
    if (column >= columns_ || row >= rows_) return {-1, -1};
    return {static_cast<int>(column), static_cast<int>(row)};
}

QRect TBoardGrid::CellRect(int column, int row) const {
    const int side = zoom_.Scale > 1 ? 1 : zoom_.CellSize;
    return QRect(ClampToInt(PixelOf(column) - horizontalScrollBar()->value()),
                 ClampToInt(PixelOf(row) - verticalScrollBar()->value()), side, side);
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
    // The last block of a zoomed-out board may be cut short; it takes its pixel all the same.
    const int width = ClampToInt(PixelOf(qint64{columns_} + zoom_.Scale - 1));
    const int height = ClampToInt(PixelOf(qint64{rows_} + zoom_.Scale - 1));
    horizontalScrollBar()->setRange(0, std::max(0, width - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, height - view.height()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
    const int step = zoom_.Scale > 1 ? 1 : Pitch();
    horizontalScrollBar()->setSingleStep(step);
    verticalScrollBar()->setSingleStep(step);
}

void TBoardGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void TBoardGrid::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    const QRect exposed = event->rect();
    p.fillRect(exposed, palette().color(QPalette::Window));

    std::shared_ptr<Frame> frame = source_ ? source_() : nullptr;
    if (!frame || frame->ColCount <= 0 || frame->RowCount <= 0) return;
    // Frames hold the cells in view only: a view that moved or grew is reported, and cells the
    // frame was not made for are asked for. While a step holds the board the request waits for the
    // step's repaint, and those cells show empty meanwhile.
    if (const BoardView view = VisibleCells();
        viewSink_ && (view != reportedView_ || !frame->HoldsView(view))) {
        reportedView_ = view;
        viewSink_(view);
        frame = source_();
    }

    // Pixel positions on the board take 64 bits: a wide board of large cells reaches far beyond
    // what an int holds. Those on the screen are small again once the scroll offset is taken off.
    const qint64 dx = horizontalScrollBar()->value();
    const qint64 dy = verticalScrollBar()->value();
    const QRect content(ClampToInt(-dx), ClampToInt(-dy),
                        ClampToInt(PixelOf(qint64{frame->ColCount} + zoom_.Scale - 1)),
                        ClampToInt(PixelOf(qint64{frame->RowCount} + zoom_.Scale - 1)));
    const QRect area = exposed & content;
    if (area.isEmpty()) return;
    if (GridLines())
        PaintCells(p, *frame, area);
    else
        PaintPixels(p, *frame, area);
}

void TBoardGrid::PaintCells(QPainter& p, const Frame& frame, const QRect& area) const {
    const qint64 dx = horizontalScrollBar()->value();
    const qint64 dy = verticalScrollBar()->value();
    const qint64 pitch = Pitch();
    const int size = zoom_.CellSize;
    const qint64 c0 = (area.left() + dx) / pitch;
    const qint64 c1 = std::min<qint64>(frame.ColCount - 1, (area.right() + dx) / pitch);
    const qint64 r0 = (area.top() + dy) / pitch;
    const qint64 r1 = std::min<qint64>(frame.RowCount - 1, (area.bottom() + dy) / pitch);

    // Most cells are empty: paint the area white, lay the grid lines over it, then only the cells
    // that are not white.
    p.fillRect(area, Qt::white);
    for (qint64 c = c0; c <= c1; ++c)
        p.fillRect(QRect(static_cast<int>(c * pitch + size - dx), area.top(), 1, area.height()),
                   kGridLine);
    for (qint64 r = r0; r <= r1; ++r)
        p.fillRect(QRect(area.left(), static_cast<int>(r * pitch + size - dy), area.width(), 1),
                   kGridLine);
    for (qint64 c = c0; c <= c1; ++c) {
        for (qint64 r = r0; r <= r1; ++r) {
            const TColor color = frame.CellColor(static_cast<int32_t>(c), static_cast<int32_t>(r));
            if (color != clWhite)
                p.fillRect(QRect(static_cast<int>(c * pitch - dx), static_cast<int>(r * pitch - dy),
                                 size, size),
                           ToQColor(color));
        }
    }
}

void TBoardGrid::PaintPixels(QPainter& p, const Frame& frame, const QRect& area) const {
    // Small cells and blocks are many: they are set in a picture of the area, row by row, and the
    // picture is drawn at once. A unit is a cell, or zoomed out a block, and takes side pixels.
    const qint64 dx = horizontalScrollBar()->value();
    const qint64 dy = verticalScrollBar()->value();
    const qint64 side = zoom_.Scale > 1 ? 1 : zoom_.CellSize;
    const qint64 cells = zoom_.Scale;
    const qint64 x0 = area.left() + dx;
    const qint64 y0 = area.top() + dy;
    const qint64 u0 = x0 / side;
    const qint64 u1 = (area.right() + dx) / side;
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    TColor last = clWhite;
    QRgb lastRgb = qRgb(255, 255, 255);
    for (int y = 0; y < area.height(); ++y) {
        const int64_t row = (y0 + y) / side * cells;
        if (row >= frame.RowCount) break;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (qint64 u = u0; u <= u1; ++u) {
            const int64_t column = u * cells;
            if (column >= frame.ColCount) break;
            const TColor color =
                frame.CellColor(static_cast<int32_t>(column), static_cast<int32_t>(row));
            if (color == clWhite) continue;
            if (color != last) {
                last = color;
                lastRgb = ToQColor(color).rgb();
            }
            const qint64 from = std::max(u * side, x0) - x0;
            const qint64 to = std::min((u + 1) * side, x0 + area.width()) - x0;
            std::fill(line + from, line + to, lastRgb);
        }
    }
    p.drawImage(area.topLeft(), image);
}

BoardView TBoardGrid::VisibleCells() const {
    const QSize size = viewport()->size();
    // Two more cells or blocks than the view holds whole: those it shows in part at either side.
    auto count = [this](int pixels) {
        return static_cast<int32_t>(std::clamp<int64_t>(CellOf(pixels) + 2 * zoom_.Scale, 1,
                                                        INT32_MAX));
    };
    return {static_cast<int32_t>(CellOf(horizontalScrollBar()->value())),
            static_cast<int32_t>(CellOf(verticalScrollBar()->value())), count(size.width()),
            count(size.height()), zoom_.Scale};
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
