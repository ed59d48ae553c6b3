// SPDX-License-Identifier: GPL-3.0-or-later
// The "Вид" menu and the ways about the board: the whole board in the window, the view centred on
// the live cells, zooming by steps and back to the chosen cell size, and the view dragged with the
// middle mouse button (the arrow keys move it as any scrolled view's).
#pragma once

#include <QMenu>
#include <QPoint>

#include <functional>
#include <optional>
#include <utility>

#include "core/board_region.h"

namespace orvane {

class RunControl;
class TBoardGrid;

class TViewNavigation : public QMenu {
    Q_OBJECT

public:
    TViewNavigation(QWidget* window, TBoardGrid* grid, std::function<RunControl*()> run);

    /// The cell size the size dialog set (or the window started with): "Обычный размер" goes
    /// back to it.
    void SetChosenCellSize(int pixels) { chosenCellSize_ = pixels; }
    int ChosenCellSize() const { return chosenCellSize_; }

    /// The largest cells, or zoomed out the smallest blocks, that show the whole board, then the
    /// board centred.
    void FitBoard();
    /// The view centred on the live cells, or on the board's centre when there are none.
    void CentreOnLiveCells();
    /// After a load: the live cells in view, made smaller (zoomed out if need be) if they do not
    /// fit it at this size.
    void ShowLiveCells();
    /// Grows (steps > 0) or shrinks the cells as Ctrl + the wheel does, about the view's centre,
    /// zooming out beyond one pixel a cell down to the whole board.
    void Zoom(int steps);
    void BackToChosenSize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    /// Scrolls so that the point (in cells, fractions allowed) is at the view's centre.
    void CentreOn(double column, double row);
    /// The board's point at the view's centre, in cells.
    std::pair<double, double> Centre() const;

    TBoardGrid* grid_;
    QWidget* viewport_;
    std::function<RunControl*()> run_;
    int chosenCellSize_;
    /// Where a drag with the middle button began, and the scroll positions then.
    std::optional<QPoint> dragFrom_;
    QPoint dragScroll_;
    QAction* acFitBoard;
    QAction* acCentre;
    QAction* acZoomIn;
    QAction* acZoomOut;
    QAction* acChosenSize;
};

}  // namespace orvane
