// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing on the board with the mouse: a stroke inverts every cell it enters, and the cell under
// the pointer is named in the status bar, with the body there when the potential field has one.
#pragma once

#include <QObject>

#include <functional>
#include <string>

#include "core/numtext.h"

class QLabel;

namespace orvane {

struct CObj;
class RunControl;
class TBoardGrid;

/// What the status bar shows of a body under the pointer: its cell, mass, velocity, acceleration
/// and offsets, its reals in the format given.
std::string BodyStatusText(const CObj& body, NumberFormat format);

class TBoardStroke : public QObject {
    Q_OBJECT

public:
    /// run gives the run control, or null while there is none; hover is the status panel that
    /// names the cell under the pointer.
    TBoardStroke(TBoardGrid* grid, QLabel* hover, std::function<RunControl*()> run,
                 QObject* parent);

    /// Ends a stroke under way (a command that changes the board has come between).
    void Cancel() { drawing_ = false; }

signals:
    /// The stroke has recorded the board for undo: what can be taken back has changed.
    void Recorded();

private:
    void MouseDown(int column, int row);
    void MouseMove(int column, int row);
    void MouseUp(int column, int row);
    void Toggle(int column, int row);
    void ShowHover(int column, int row);

    TBoardGrid* grid_;
    QLabel* hover_;
    std::function<RunControl*()> run_;
    bool drawing_ = false;
    int lastColumn_ = 0;
    int lastRow_ = 0;
    /// Whether the stroke has recorded the board for undo: it does so before its first toggle.
    bool recorded_ = false;
};

}  // namespace orvane
