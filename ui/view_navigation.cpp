// SPDX-License-Identifier: GPL-3.0-or-later
// The "Вид" menu and the ways about the board (see view_navigation.h).
#include "view_navigation.h"

#include <QAction>
#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <cmath>

#include "board_grid.h"
#include "control/edit_commands.h"
#include "field_length_dialog.h"
#include "named_action.h"

namespace orvane {

TViewNavigation::TViewNavigation(QWidget* window, TBoardGrid* grid,
                                 std::function<RunControl*()> run)
    : QMenu(window), grid_(grid), viewport_(grid->viewport()), run_(std::move(run)),
      chosenCellSize_(grid->CellSize()) {
    setObjectName("mnView");
    acFitBoard = NewNamedAction(window, "acFitBoard", {QKeySequence("Ctrl+Shift+F")});
    acCentre = NewNamedAction(window, "acCentre", {QKeySequence(Qt::Key_Home)});
    // "+" is typed with Shift on many keyboards, "=" is the same key without it.
    acZoomIn = NewNamedAction(window, "acZoomIn",
                              {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)});
    acZoomOut = NewNamedAction(window, "acZoomOut", {QKeySequence(Qt::Key_Minus)});
    acChosenSize = NewNamedAction(window, "acChosenSize", {QKeySequence("Ctrl+0")});
    addActions({acFitBoard, acCentre});
    addSeparator();
    addActions({acZoomIn, acZoomOut, acChosenSize});
    connect(acFitBoard, &QAction::triggered, this, &TViewNavigation::FitBoard);
    connect(acCentre, &QAction::triggered, this, &TViewNavigation::CentreOnLiveCells);
    connect(acZoomIn, &QAction::triggered, this, [this] { Zoom(1); });
    connect(acZoomOut, &QAction::triggered, this, [this] { Zoom(-1); });
    connect(acChosenSize, &QAction::triggered, this, &TViewNavigation::BackToChosenSize);
    viewport_->installEventFilter(this);
    Retranslate();
}

void TViewNavigation::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QMenu::changeEvent(event);
}

void TViewNavigation::Retranslate() {
    setTitle(tr("&Вид"));
    acFitBoard->setText(tr("&Всё поле"));
    acCentre->setText(tr("К &живым клеткам"));
    acZoomIn->setText(tr("&Крупнее"));
    acZoomOut->setText(tr("&Мельче"));
    acChosenSize->setText(tr("&Обычный размер"));
}

void TViewNavigation::FitBoard() {
    RunControl* rc = run_();
    if (!rc) return;
    const std::shared_ptr<Frame> frame = rc->CurrentFrame();
    // Without scroll bars, which a board that fits does not need.
    grid_->SetZoom(TBoardGrid::Fitting(frame->ColCount, frame->RowCount,
                                       grid_->maximumViewportSize(), TfmFieldLength::kMaxCellSize));
    CentreOn(frame->ColCount / 2.0, frame->RowCount / 2.0);
}

void TViewNavigation::CentreOnLiveCells() {
    RunControl* rc = run_();
    if (!rc) return;
    if (const std::optional<CellRect> live = LiveCells(*rc)) {
        // The middle may fall inside a cell: Left 10 and Width 5 give column 12.5.
        CentreOn(live->Left + live->Width / 2.0, live->Top + live->Height / 2.0);
    } else {
        const std::shared_ptr<Frame> frame = rc->CurrentFrame();
        CentreOn(frame->ColCount / 2.0, frame->RowCount / 2.0);
    }
}

void TViewNavigation::ShowLiveCells() {
    RunControl* rc = run_();
    if (!rc) return;
    if (const std::optional<CellRect> live = LiveCells(*rc)) {
        const TBoardGrid::Zoom fits = TBoardGrid::Fitting(live->Width, live->Height,
                                                          grid_->viewport()->size(),
                                                          TfmFieldLength::kMaxCellSize);
        if (fits.SmallerThan(grid_->CurrentZoom())) grid_->SetZoom(fits);
    }
    CentreOnLiveCells();
}

void TViewNavigation::Zoom(int steps) { grid_->ZoomAt(grid_->viewport()->rect().center(), steps); }

void TViewNavigation::BackToChosenSize() {
    // Read before the size changes, as the scroll positions mean cells only at the pitch they were
    // set for.
    const auto [column, row] = Centre();
    grid_->SetCellSize(chosenCellSize_);
    CentreOn(column, row);
}

std::pair<double, double> TViewNavigation::Centre() const {
    const double pitch = grid_->PixelsPerCell();
    const QSize view = grid_->viewport()->size();
    return {(grid_->horizontalScrollBar()->value() + view.width() / 2.0) / pitch,
            (grid_->verticalScrollBar()->value() + view.height() / 2.0) / pitch};
}

void TViewNavigation::CentreOn(double column, double row) {
    const double pitch = grid_->PixelsPerCell();
    const QSize view = grid_->viewport()->size();
    grid_->horizontalScrollBar()->setValue(static_cast<int>(std::lround(column * pitch -
                                                                        view.width() / 2.0)));
    grid_->verticalScrollBar()->setValue(static_cast<int>(std::lround(row * pitch -
                                                                      view.height() / 2.0)));
}

bool TViewNavigation::eventFilter(QObject* watched, QEvent* event) {
    // The viewport as it was given: the grid may be half destroyed when its viewport's last
    // events arrive, so it is not asked.
    if (watched != viewport_) return false;
    // The middle button drags the board under the pointer; it draws nothing.
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::MiddleButton) return false;
            dragFrom_ = mouse->position().toPoint();
            dragScroll_ = {grid_->horizontalScrollBar()->value(),
                           grid_->verticalScrollBar()->value()};
            return true;
        }
        case QEvent::MouseMove: {
            if (!dragFrom_) return false;
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint moved = mouse->position().toPoint() - *dragFrom_;
            grid_->horizontalScrollBar()->setValue(dragScroll_.x() - moved.x());
            grid_->verticalScrollBar()->setValue(dragScroll_.y() - moved.y());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton || !dragFrom_)
                return false;
            dragFrom_.reset();
            return true;
        }
        default: return false;
    }
}

}  // namespace orvane
