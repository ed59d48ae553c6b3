// SPDX-License-Identifier: GPL-3.0-or-later
// The selection on the board and a floating pattern (see board_selection.h).
#include "board_selection.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

#include "board_grid.h"
#include "colors.h"
#include "control/frame.h"
#include "core/color.h"
#include "core/layer_reduce.h"

namespace orvane {

namespace {

// Keeps a rectangle of selected cells and a floating pattern, draws both on a see-through widget
// over the grid, and takes mouse events from the grid's viewport through an event filter. An event
// the filter uses returns true and never reaches the grid; the others go on to it. A drag lasts
// from the Shift press that sets anchor_ to the release that clears it. Positions wrap round the
// board's edges, so one rectangle may show as several pieces. The board's size is read from the
// current frame each time, and without a frame nothing is drawn.
const QColor kSelectionFill(0, 120, 215, 60);
const QColor kSelectionEdge(0, 120, 215);
const QColor kFloatingFill(220, 60, 0, 150);
const QColor kFloatingEdge(220, 60, 0);

// The remainder takes the sign of v, so n is added and the remainder taken again: -3 on 10 columns
// gives -3, then 7. The 64-bit parameter lets callers add or subtract cell positions without
// overflow; n must be positive.
int Wrap(int64_t v, int32_t n) { return static_cast<int>(((v % n) + n) % n); }

/// The pieces, in cells, that a rectangle running past the right and bottom edges shows as.
std::vector<QRect> Pieces(const CellRect& rect, int32_t columns, int32_t rows) {
    // Splits one axis at the edge: start 8 and length 5 on 10 cells give {8, 2} and {0, 3}. One
    // split is enough only while start is below count and length does not exceed count, which
    // callers have to ensure.
    auto spans = [](int32_t start, int32_t length, int32_t count) {
        std::vector<std::pair<int32_t, int32_t>> out{{start, std::min(length, count - start)}};
        if (out[0].second < length) out.emplace_back(0, length - out[0].second);
        return out;
    };
    std::vector<QRect> pieces;
    // Every horizontal span meets every vertical one, so a rectangle over both edges gives four
    // pieces.
    for (auto [x, w] : spans(rect.Left, rect.Width, columns))
        for (auto [y, h] : spans(rect.Top, rect.Height, rows)) pieces.emplace_back(x, y, w, h);
    return pieces;
}

/// The state of a dying cell of the pattern, 0 for a cell that is not dying or not in it.
int DyingState(const StatePattern& pattern, int64_t column, int64_t row) {
    if (column < 0 || row < 0 || column >= pattern.cells.Columns() || row >= pattern.cells.Rows())
        return 0;
    int age = 0;
    for (size_t i = 0; i < pattern.ages.size(); ++i)
        if (pattern.ages[i][static_cast<int32_t>(column)][static_cast<int32_t>(row)]) age |= 1 << i;
    return age == 0 ? 0 : age + 1;
}

/// Tints the cells of pattern that piece (in board cells) shows, from (from) of the pattern on,
/// those in view only and reduced to the grid's blocks when zoomed out: a large pattern costs the
/// cells in view at a word per 64, not its own cells. Cells with grid lines are tinted one by one,
/// smaller ones and blocks as one picture. Dying cells take the colours the board gives them
/// under a rule of `states` states, a block where no cell lives that of its first cell, as the
/// board shows a block; they are gone through only for a pattern that has them.
void PaintPattern(QPainter& p, const TBoardGrid& grid, const StatePattern& state, int states,
                  const QRect& piece, QPoint from) {
    const TBoolField& pattern = state.cells;
    const BoardView view = grid.VisibleCells();
    const int64_t scale = grid.Scale();
    // From the block the first cell in view lies in: a piece starts mid-block only at the
    // pattern's own left or top edge, before which the pattern has no cells.
    const int64_t left = std::max<int64_t>(piece.left(), view.Left) / scale * scale;
    const int64_t top = std::max<int64_t>(piece.top(), view.Top) / scale * scale;
    const int64_t right =
        std::min<int64_t>(int64_t{piece.left()} + piece.width(), int64_t{view.Left} + view.Width);
    const int64_t bottom =
        std::min<int64_t>(int64_t{piece.top()} + piece.height(), int64_t{view.Top} + view.Height);
    if (left >= right || top >= bottom) return;
    const TBoolField shown =
        ReduceLayer(pattern, from.x() + left - piece.left(), from.y() + top - piece.top(),
                    static_cast<int32_t>(right - left), static_cast<int32_t>(bottom - top),
                    static_cast<int32_t>(scale));
    // The fill of unit (i, j), transparent for one that shows no cell.
    auto fill = [&](int32_t i, int32_t j) {
        if (shown[i][j]) return kFloatingFill;
        if (state.ages.empty() || states <= 2) return QColor(Qt::transparent);
        const int dying = DyingState(state, from.x() + left - piece.left() + int64_t{i} * scale,
                                     from.y() + top - piece.top() + int64_t{j} * scale);
        if (dying == 0 || dying >= states) return QColor(Qt::transparent);
        QColor color = ToQColor(DyingColor(dying, states));
        color.setAlpha(kFloatingFill.alpha());
        return color;
    };
    if (grid.GridLines()) {
        for (int32_t i = 0; i < shown.Columns(); ++i)
            for (int32_t j = 0; j < shown.Rows(); ++j)
                if (const QColor color = fill(i, j); color.alpha() > 0)
                    p.fillRect(grid.CellRect(static_cast<int>(left + i), static_cast<int>(top + j)),
                               color);
        return;
    }
    QImage tint(shown.Columns(), shown.Rows(), QImage::Format_ARGB32_Premultiplied);
    tint.fill(Qt::transparent);
    for (int32_t j = 0; j < shown.Rows(); ++j) {
        auto* line = reinterpret_cast<QRgb*>(tint.scanLine(j));
        for (int32_t i = 0; i < shown.Columns(); ++i)
            if (const QColor color = fill(i, j); color.alpha() > 0)
                line[i] = qPremultiply(color.rgba());
    }
    const int side = grid.Scale() > 1 ? 1 : grid.CellSize();
    p.drawImage(QRect(grid.CellRect(static_cast<int>(left), static_cast<int>(top)).topLeft(),
                      QSize(shown.Columns() * side, shown.Rows() * side)),
                tint);
}

}  // namespace

/// Drawn over the grid's viewport, letting the mouse through to it.
class TBoardSelection::Overlay : public QWidget {
public:
    // Being the viewport's child, the overlay is deleted along with it. It has to be shown
    // explicitly, as a child made after its parent became visible stays hidden.
    Overlay(TBoardSelection& owner, QWidget* viewport) : QWidget(viewport), owner_(owner) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        resize(viewport->size());
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const std::shared_ptr<Frame> frame = owner_.frames_ ? owner_.frames_() : nullptr;
        if (!frame || frame->ColCount <= 0 || frame->RowCount <= 0) return;
        QPainter p(this);
        TBoardGrid* grid = owner_.grid_;
        auto pixels = [grid](const QRect& cells) {
            return QRect(grid->CellRect(cells.left(), cells.top()).topLeft(),
                         grid->CellRect(cells.right(), cells.bottom()).bottomRight());
        };
        if (const std::optional<CellRect> selection = owner_.Selection()) {
            p.setPen(QPen(kSelectionEdge, 1));
            p.setBrush(kSelectionFill);
            for (const QRect& piece : Pieces(*selection, frame->ColCount, frame->RowCount))
                p.drawRect(pixels(piece));
        }
        if (const std::optional<QPoint> at = owner_.FloatingAt()) {
            const StatePattern& pattern = *owner_.floating_;
            const CellRect bounds{at->x(), at->y(),
                                  std::min(pattern.cells.Columns(), frame->ColCount),
                                  std::min(pattern.cells.Rows(), frame->RowCount)};
            const std::vector<QRect> pieces = Pieces(bounds, frame->ColCount, frame->RowCount);
            p.setPen(Qt::NoPen);
            for (const QRect& piece : pieces)
                PaintPattern(p, *grid, pattern, owner_.floatingStates_, piece,
                             {Wrap(int64_t{piece.left()} - at->x(), frame->ColCount),
                              Wrap(int64_t{piece.top()} - at->y(), frame->RowCount)});
            p.setPen(QPen(kFloatingEdge, 1, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            for (const QRect& piece : pieces) p.drawRect(pixels(piece));
        }
    }

private:
    TBoardSelection& owner_;
};

TBoardSelection::TBoardSelection(TBoardGrid* grid, QLabel* sizePanel, FrameSource frames,
                                 QObject* parent)
    : QObject(parent), grid_(grid), viewport_(grid->viewport()), sizePanel_(sizePanel),
      frames_(std::move(frames)) {
    overlay_ = new Overlay(*this, grid->viewport());
    viewport_->installEventFilter(this);
}

std::optional<CellRect> TBoardSelection::Selection() const {
    const std::shared_ptr<Frame> frame = frames_ ? frames_() : nullptr;
    if (!selection_ || !frame) return std::nullopt;
    const CellRect& s = *selection_;
    // Checks the stored rectangle against the present board, which may have shrunk since. Running
    // past an edge is allowed: Left 8 with Width 5 fits 10 columns. A rectangle that fails is only
    // reported as absent and stays stored, so it counts again once the board is large enough.
    if (s.Left >= frame->ColCount || s.Top >= frame->RowCount || s.Width > frame->ColCount ||
        s.Height > frame->RowCount)
        return std::nullopt;
    return s;
}

void TBoardSelection::Select(const CellRect& rect) {
    const std::shared_ptr<Frame> frame = frames_ ? frames_() : nullptr;
    if (!frame || frame->ColCount <= 0 || frame->RowCount <= 0) return;
    // Brings any rectangle into the form Selection() accepts: on 10 columns, Left -2 becomes 8 and
    // Width 50 becomes 10.
    selection_ = CellRect{Wrap(rect.Left, frame->ColCount), Wrap(rect.Top, frame->RowCount),
                          std::clamp(rect.Width, 1, frame->ColCount),
                          std::clamp(rect.Height, 1, frame->RowCount)};
    Changed();
}

void TBoardSelection::Clear() {
    // Read before the resets, so listeners are told only if there was something to remove.
    // Dropping anchor_ also ends a drag in progress.
    const bool had = selection_ || floating_;
    selection_.reset();
    anchor_.reset();
    floating_.reset();
    if (had) Changed();
}

void TBoardSelection::Float(StatePattern pattern, int states) {
    floating_ = std::move(pattern);
    floatingStates_ = states;
    floatingAt_ = grid_->CellAt(grid_->viewport()->mapFromGlobal(QCursor::pos()));
    Changed();
}

void TBoardSelection::TurnFloating(Turn turn) {
    if (!floating_) return;
    floating_ = TurnedPattern(*floating_, turn);
    Changed();
}

std::optional<QPoint> TBoardSelection::FloatingAt() const {
    if (!floating_ || floatingAt_.x() < 0 || floatingAt_.y() < 0) return std::nullopt;
    return floatingAt_;
}

bool TBoardSelection::eventFilter(QObject* watched, QEvent* event) {
    // The viewport as it was given: the grid may be half destroyed when its viewport's last
    // events arrive, so it is not asked.
    if (watched != viewport_) return false;
    switch (event->type()) {
        case QEvent::Resize: overlay_->resize(grid_->viewport()->size()); return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            return MousePressed(grid_->CellAt(mouse->position().toPoint()), mouse->button(),
                                mouse->modifiers());
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint cell = grid_->CellAt(mouse->position().toPoint());
            if (anchor_) {
                Drag(cell);
                return true;
            }
            if (floating_ && cell != floatingAt_) {
                floatingAt_ = cell;
                overlay_->update();
            }
            return false;
        }
        case QEvent::MouseButtonRelease:
            if (!anchor_) return false;
            Drag(grid_->CellAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
            anchor_.reset();
            return true;
        default: return false;
    }
}

bool TBoardSelection::MousePressed(QPoint cell, Qt::MouseButton button,
                                   Qt::KeyboardModifiers modifiers) {
    // The middle button moves the view whatever else is going on.
    if (button == Qt::MiddleButton) return false;
    if (floating_) {
        // A click places the pattern where it is shown; any other button gives it up.
        if (button == Qt::LeftButton && cell.x() >= 0) {
            const StatePattern pattern = std::move(*floating_);
            floating_.reset();
            Changed();
            emit Placed(pattern, cell.x(), cell.y());
        } else if (button != Qt::LeftButton) {
            Clear();
        }
        return true;
    }
    if (button == Qt::LeftButton && (modifiers & Qt::ShiftModifier)) {
        if (cell.x() < 0) return true;
        anchor_ = cell;
        Drag(cell);
        return true;
    }
    const std::optional<CellRect> selection = Selection();
    if (selection && !Contains(*selection, cell)) {
        // The click that removes the selection draws nothing.
        Clear();
        return true;
    }
    return false;
}

void TBoardSelection::Drag(QPoint cell) {
    // Off the board the last rectangle is kept. Callers must have set anchor_, which is read
    // without a check.
    if (cell.x() < 0) return;
    const int left = std::min(anchor_->x(), cell.x());
    const int top = std::min(anchor_->y(), cell.y());
    // Both end cells count, hence the 1: from anchor column 7 to column 3, Left is 3 and Width 5.
    selection_ = CellRect{left, top, std::abs(cell.x() - anchor_->x()) + 1,
                          std::abs(cell.y() - anchor_->y()) + 1};
    ShowSize();
    Changed();
}

bool TBoardSelection::Contains(const CellRect& rect, QPoint cell) const {
    const std::shared_ptr<Frame> frame = frames_ ? frames_() : nullptr;
    if (!frame || cell.x() < 0 || cell.y() < 0) return false;
    // Measures how far the cell lies after the rectangle's start, going round the edge. With Left
    // 8 and Width 5 on 10 columns, column 1 is 3 away and inside, while column 5 is 7 away and
    // outside.
    return Wrap(int64_t{cell.x()} - rect.Left, frame->ColCount) < rect.Width &&
           Wrap(int64_t{cell.y()} - rect.Top, frame->RowCount) < rect.Height;
}

void TBoardSelection::ShowSize() {
    // Reads selection_ without a check, so it may run only once a rectangle is set, as Drag does.
    sizePanel_->setText(tr("Выделение: %1 × %2").arg(selection_->Width).arg(selection_->Height));
}

void TBoardSelection::Changed() {
    overlay_->update();
    emit SelectionChanged();
}

}  // namespace orvane
