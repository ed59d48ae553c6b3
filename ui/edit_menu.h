// SPDX-License-Identifier: GPL-3.0-or-later
// The "Правка" menu: the selection's commands (copy, cut, delete, turn and mirror), paste from the
// clipboard as a floating pattern that turns and mirrors too, select the pattern, shrink the
// selection to its live cells and remove the selection. The clipboard holds RLE,
// so that other Life programs, text editors and web pages take the cells and give their own.
#pragma once

#include <QMenu>

#include <functional>
#include <string>

#include "core/board_region.h"
#include "core/message.h"

class QLabel;

namespace orvane {

class RunControl;
class TBoardGrid;
class TBoardSelection;

class TEditMenu : public QMenu {
    Q_OBJECT

public:
    /// run gives the run control, or null while there is none; showError shows a library's
    /// message (as a bad pattern file's); sizePanel shows the selection's size while it is drawn.
    TEditMenu(QWidget* window, TBoardGrid* grid, QLabel* sizePanel,
              std::function<RunControl*()> run, std::function<void(const Message&)> showError);

    TBoardSelection& Selection() { return *selection_; }
    /// Enables the commands for the selection and, for Escape, a step under way on the step
    /// worker; the window calls it when a step begins or ends.
    void UpdateEnabled();

signals:
    /// The board has been edited: what can be taken back has changed.
    void Edited();

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    /// Escape: gives up a step under way on the step worker, otherwise removes the selection.
    void Escape();
    /// The run control when the board may be edited now; null, with the reason shown, when not.
    RunControl* Editable();
    /// Runs an edit, showing an error that leaves it.
    void Edit(const std::function<void(RunControl&)>& edit);

    void Copy();
    void Cut();
    /// Copy, or Cut: the cells taken now, their text made on the clipboard thread.
    void CopyOrCut(bool cut);
    void Paste();
    void Delete();
    void SelectAll();
    void ShrinkSelection();
    void TurnSelection(Turn turn);
    void Place(const StatePattern& pattern, int column, int row);

    QWidget* window_;
    std::function<RunControl*()> run_;
    std::function<void(const Message&)> showError_;
    TBoardSelection* selection_;
    /// The rule of the pattern floating since Paste, selected when it is placed.
    std::string pastedRule_;
    QAction* acCopy;
    QAction* acCut;
    QAction* acPaste;
    QAction* acDelete;
    QAction* acSelectAll;
    QAction* acShrinkSelection;
    QAction* acDeselect;
    QAction* acRotateClockwise;
    QAction* acRotateAnticlockwise;
    QAction* acFlipHorizontal;
    QAction* acFlipVertical;
};

}  // namespace orvane
