// SPDX-License-Identifier: GPL-3.0-or-later
// The "Правка" menu (see edit_menu.h).
#include "edit_menu.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>

#include <exception>

#include "board_grid.h"
#include "board_selection.h"
#include "control/edit_commands.h"
#include "files/pattern_text.h"
#include "named_action.h"
#include "window_bridge.h"

namespace orvane {

TEditMenu::TEditMenu(QWidget* window, TBoardGrid* grid, QLabel* sizePanel,
                     std::function<RunControl*()> run,
                     std::function<void(const Message&)> showError)
    : QMenu(window), window_(window), run_(std::move(run)), showError_(std::move(showError)) {
    setObjectName("mnEdit");
    selection_ = new TBoardSelection(
        grid, sizePanel,
        [this] {
            RunControl* rc = run_();
            return rc ? rc->CurrentFrame() : nullptr;
        },
        this);
    // Ctrl+C, Ctrl+V and Ctrl+A are Clear, the vacuum and Start: the clipboard takes the other
    // keys common for it.
    acCopy = NewNamedAction(window, "acCopy", {QKeySequence("Ctrl+Ins")});
    acCut = NewNamedAction(window, "acCut", {QKeySequence("Shift+Del")});
    acPaste = NewNamedAction(window, "acPaste", {QKeySequence("Shift+Ins")});
    acDelete = NewNamedAction(window, "acDelete", {QKeySequence(Qt::Key_Delete)});
    acSelectAll = NewNamedAction(window, "acSelectAll", {QKeySequence("Ctrl+Shift+A")});
    acDeselect = NewNamedAction(window, "acDeselect", {QKeySequence(Qt::Key_Escape)});
    acRotateClockwise = NewNamedAction(window, "acRotateClockwise");
    acRotateAnticlockwise = NewNamedAction(window, "acRotateAnticlockwise");
    acFlipHorizontal = NewNamedAction(window, "acFlipHorizontal");
    acFlipVertical = NewNamedAction(window, "acFlipVertical");
    addActions({acCopy, acCut, acPaste, acDelete});
    addSeparator();
    addActions({acSelectAll, acDeselect});
    addSeparator();
    addActions({acRotateClockwise, acRotateAnticlockwise, acFlipHorizontal, acFlipVertical});

    connect(acCopy, &QAction::triggered, this, &TEditMenu::Copy);
    connect(acCut, &QAction::triggered, this, &TEditMenu::Cut);
    connect(acPaste, &QAction::triggered, this, &TEditMenu::Paste);
    connect(acDelete, &QAction::triggered, this, &TEditMenu::Delete);
    connect(acSelectAll, &QAction::triggered, this, &TEditMenu::SelectAll);
    connect(acDeselect, &QAction::triggered, this, &TEditMenu::Escape);
    connect(acRotateClockwise, &QAction::triggered, this,
            [this] { TurnSelection(Turn::Clockwise); });
    connect(acRotateAnticlockwise, &QAction::triggered, this,
            [this] { TurnSelection(Turn::Anticlockwise); });
    connect(acFlipHorizontal, &QAction::triggered, this,
            [this] { TurnSelection(Turn::LeftRight); });
    connect(acFlipVertical, &QAction::triggered, this, [this] { TurnSelection(Turn::TopBottom); });
    connect(selection_, &TBoardSelection::SelectionChanged, this, &TEditMenu::UpdateEnabled);
    connect(selection_, &TBoardSelection::Placed, this, &TEditMenu::Place);
    Retranslate();
    UpdateEnabled();
}

void TEditMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QMenu::changeEvent(event);
}

void TEditMenu::Retranslate() {
    setTitle(tr("&Правка"));
    acCopy->setText(tr("&Копировать"));
    acCut->setText(tr("Вы&резать"));
    acPaste->setText(tr("Вст&авить"));
    acDelete->setText(tr("&Удалить"));
    acSelectAll->setText(tr("Выделить &всё"));
    acDeselect->setText(tr("&Снять выделение"));
    acRotateClockwise->setText(tr("Повернуть по &часовой"));
    acRotateAnticlockwise->setText(tr("Повернуть &против часовой"));
    acFlipHorizontal->setText(tr("Отразить по &горизонтали"));
    acFlipVertical->setText(tr("Отразить по в&ертикали"));
}

void TEditMenu::UpdateEnabled() {
    const bool selected = selection_->Selection().has_value();
    for (QAction* action : {acCopy, acCut, acDelete, acRotateClockwise, acRotateAnticlockwise,
                            acFlipHorizontal, acFlipVertical})
        action->setEnabled(selected);
    const RunControl* rc = run_();
    acDeselect->setEnabled(selected || selection_->Floating() || (rc && rc->StepUnderWay()));
}

void TEditMenu::Escape() {
    // The step is what the user waits for; the selection stays for after it.
    if (RunControl* rc = run_(); rc && rc->StepUnderWay()) {
        rc->GiveUpStepCommand();
        return;
    }
    selection_->Clear();
}

RunControl* TEditMenu::Editable() {
    RunControl* rc = run_();
    if (rc && rc->LoadUnderWay()) {
        // As a stroke: the board a file is being read for is not edited.
        QMessageBox::warning(window_, TWindowBridge::AppTitle(),
                             tr("Поле нельзя изменить, пока загружается файл."));
        return nullptr;
    }
    return rc;
}

void TEditMenu::Edit(const std::function<void(RunControl&)>& edit) {
    RunControl* rc = Editable();
    if (!rc) return;
    try {
        edit(*rc);
    } catch (const std::exception& e) {
        showError_(MessageOf(e));
    }
    emit Edited();
}

void TEditMenu::Copy() {
    RunControl* rc = run_();
    const std::optional<CellRect> rect = selection_->Selection();
    if (!rc || !rect) return;
    try {
        const std::string rle = RleText(CopyCells(*rc, *rect));
        QGuiApplication::clipboard()->setText(QString::fromStdString(rle));
    } catch (const std::exception& e) {
        showError_(MessageOf(e));
    }
}

void TEditMenu::Cut() {
    const std::optional<CellRect> rect = selection_->Selection();
    if (!rect || !Editable()) return;
    Copy();
    Delete();
}

void TEditMenu::Delete() {
    const std::optional<CellRect> rect = selection_->Selection();
    if (!rect) return;
    Edit([&](RunControl& rc) { ClearCells(rc, *rect); });
}

void TEditMenu::Paste() {
    if (!Editable()) return;
    TextPattern pattern;
    try {
        pattern = ReadPatternText(QGuiApplication::clipboard()->text().toStdString());
    } catch (const std::exception& e) {
        // The same words as for a pattern file that says the same; the board stays as it was.
        showError_(MessageOf(e));
        return;
    }
    selection_->Clear();
    selection_->Float(pattern.cells);
}

void TEditMenu::Place(const TBoolField& pattern, int column, int row) {
    Edit([&](RunControl& rc) {
        PlacePattern(rc, pattern, column, row);
        // The pattern stays selected, to be turned or mirrored at once.
        selection_->Select({column, row, pattern.Columns(), pattern.Rows()});
    });
}

void TEditMenu::SelectAll() {
    RunControl* rc = run_();
    if (!rc) return;
    const std::shared_ptr<Frame> frame = rc->CurrentFrame();
    selection_->Select({0, 0, frame->ColCount, frame->RowCount});
}

void TEditMenu::TurnSelection(Turn turn) {
    const std::optional<CellRect> rect = selection_->Selection();
    if (!rect) return;
    Edit([&](RunControl& rc) {
        if (const std::optional<CellRect> turned = TurnCells(rc, *rect, turn))
            selection_->Select(*turned);
        else
            QMessageBox::warning(window_, TWindowBridge::AppTitle(),
                                 tr("Повёрнутое выделение не помещается на поле."));
    });
}

}  // namespace orvane
