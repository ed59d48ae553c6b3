// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing on the board with the mouse (see board_stroke.h).
#include "board_stroke.h"

#include <QLabel>

#include <cmath>

#include "board_grid.h"
#include "control/run_control.h"
#include "core/numtext.h"

namespace orvane {

std::string BodyStatusText(const CObj& b, NumberFormat f) {
    return IntToStr(b.X) + "-" + IntToStr(b.Y) + " m=" + FormatSci(b.Mass, 4, f) +
           " vX=" + FormatSci(b.VX, 3, f) + " vY=" + FormatSci(b.VY, 3, f) +
           " aX=" + FormatSci(b.AX, 4, f) + " aY=" + FormatSci(b.AY, 4, f) +
           " sX=" + FormatFixed2(b.SX, f) + " sY=" + FormatFixed2(b.SY, f);
}

TBoardStroke::TBoardStroke(TBoardGrid* grid, QLabel* hover, std::function<RunControl*()> run,
                           QObject* parent)
    : QObject(parent), grid_(grid), hover_(hover), run_(std::move(run)) {
    connect(grid, &TBoardGrid::CellPressed, this, &TBoardStroke::MouseDown);
    connect(grid, &TBoardGrid::CellMoved, this, &TBoardStroke::MouseMove);
    connect(grid, &TBoardGrid::CellReleased, this, &TBoardStroke::MouseUp);
}

void TBoardStroke::MouseDown(int column, int row) {
    if (!run_()) return;
    drawing_ = true;
    // Each press asks for its own undo record: a drag through (3, 4), (4, 4) and (5, 4) makes
    // three toggles but emits Recorded once.
    recorded_ = false;
    Toggle(column, row);
    lastColumn_ = column;
    lastRow_ = row;
}

void TBoardStroke::MouseMove(int column, int row) {
    ShowHover(column, row);
    if (drawing_ && (column != lastColumn_ || row != lastRow_)) {
        Toggle(column, row);
        lastColumn_ = column;
        lastRow_ = row;
    }
}

void TBoardStroke::MouseUp(int column, int row) {
    const bool wasDrawing = drawing_;
    drawing_ = false;
    // Without the comparison a plain click would toggle its cell twice and leave it as it was.
    if (wasDrawing && (column != lastColumn_ || row != lastRow_)) Toggle(column, row);
}

void TBoardStroke::Toggle(int column, int row) {
    RunControl* rc = run_();
    // The board a file is being read for is not drawn on.
    if (!rc || rc->LoadUnderWay()) return;
    // A press beside the cells that draws nothing leaves nothing to take back.
    const bool starts = !recorded_ && column >= 0 && row >= 0;
    // Stays set once true, so a stroke begun at column -1 records when it first enters the board.
    recorded_ = recorded_ || starts;
    rc->ToggleCell(column, row, starts);
    if (starts) emit Recorded();
    grid_->RepaintCell(column, row);
}

void TBoardStroke::ShowHover(int column, int row) {
    RunControl* rc = run_();
    if (!rc) return;
    QString text = QString("X-Y: %1 - %2").arg(column).arg(row);
    QString hint;
    const std::shared_ptr<Frame> frame = rc->CurrentFrame();
    if (const CObj* b = frame ? frame->BodyAt(column, row) : nullptr) {
        // The pointer's texts are written as the session writes its status texts.
        const NumberFormat format = rc->Format();
        text = QString::fromStdString(BodyStatusText(*b, format));
        hint =
            QString::fromStdString(Cp1251ToUtf8(b->Name) + " sX=" + FormatFixed2(b->SX, format) +
                                   " sY=" + FormatFixed2(b->SY, format) + " V=" +
                                   FormatSci(std::sqrt(b->VX * b->VX + b->VY * b->VY), 3, format));
    }
    hover_->setText(text);
    grid_->SetHint(hint);
}

}  // namespace orvane
