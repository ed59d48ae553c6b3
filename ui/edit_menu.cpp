// SPDX-License-Identifier: GPL-3.0-or-later
// The "Правка" menu (see edit_menu.h).
#include "edit_menu.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "board_grid.h"
#include "board_selection.h"
#include "control/edit_commands.h"
#include "control/frame.h"
#include "fields/life_rule.h"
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
    // No key: no editor has a common one for it.
    acShrinkSelection = NewNamedAction(window, "acShrinkSelection");
    acDeselect = NewNamedAction(window, "acDeselect", {QKeySequence(Qt::Key_Escape)});
    // Golly's keys for turning and mirroring a selection or a paste.
    acRotateClockwise = NewNamedAction(window, "acRotateClockwise", {QKeySequence(">")});
    acRotateAnticlockwise = NewNamedAction(window, "acRotateAnticlockwise", {QKeySequence("<")});
    acFlipHorizontal = NewNamedAction(window, "acFlipHorizontal", {QKeySequence("X")});
    acFlipVertical = NewNamedAction(window, "acFlipVertical", {QKeySequence("Y")});
    addActions({acCopy, acCut, acPaste, acDelete});
    addSeparator();
    addActions({acSelectAll, acShrinkSelection, acDeselect});
    addSeparator();
    addActions({acRotateClockwise, acRotateAnticlockwise, acFlipHorizontal, acFlipVertical});

    connect(acCopy, &QAction::triggered, this, &TEditMenu::Copy);
    connect(acCut, &QAction::triggered, this, &TEditMenu::Cut);
    connect(acPaste, &QAction::triggered, this, &TEditMenu::Paste);
    connect(acDelete, &QAction::triggered, this, &TEditMenu::Delete);
    connect(acSelectAll, &QAction::triggered, this, &TEditMenu::SelectAll);
    connect(acShrinkSelection, &QAction::triggered, this, &TEditMenu::ShrinkSelection);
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
    // Qt sends LanguageChange when a translator is installed or removed. The actions keep the text
    // they were given, so it has to be set again.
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
    acShrinkSelection->setText(tr("Сократить вы&деление"));
    acDeselect->setText(tr("&Снять выделение"));
    acRotateClockwise->setText(tr("Повернуть по &часовой"));
    acRotateAnticlockwise->setText(tr("Повернуть &против часовой"));
    acFlipHorizontal->setText(tr("Отразить по &горизонтали"));
    acFlipVertical->setText(tr("Отразить по в&ертикали"));
}

void TEditMenu::UpdateEnabled() {
    const bool selected = selection_->Selection().has_value();
    const bool floating = selection_->Floating();
    // One clipboard job at a time: its text goes to the clipboard, or floats, in the order asked.
    RunControl* rc = run_();
    const bool clipboardFree = !rc || !rc->Clipboard().Busy();
    for (QAction* action : {acCopy, acCut}) action->setEnabled(selected && clipboardFree);
    acPaste->setEnabled(clipboardFree);
    for (QAction* action : {acDelete, acShrinkSelection}) action->setEnabled(selected);
    for (QAction* action :
         {acRotateClockwise, acRotateAnticlockwise, acFlipHorizontal, acFlipVertical})
        action->setEnabled(selected || floating);
    acDeselect->setEnabled(selected || floating || (rc && rc->StepUnderWay()));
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
    // Without a run control the result is null and no message appears; only a load under way is
    // explained to the user.
    RunControl* rc = run_();
    if (rc && rc->LoadUnderWay()) {
        // As a stroke: the board a file is being read for is not edited.
        QMessageBox::warning(window_, TWindowBridge::AppTitle(),
                             tr("Поле нельзя изменить, пока загружается файл."));
        return nullptr;
    }
    return rc;
}

// An exception from the edit is shown here and does not travel on into Qt's event handling. Edited
// follows a failed edit as well as a successful one, but not a refused one. Callers that need
// several steps put them in one function, since the first that throws skips the rest.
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

void TEditMenu::Copy() { CopyOrCut(false); }

void TEditMenu::Cut() { CopyOrCut(true); }

void TEditMenu::CopyOrCut(bool cut) {
    RunControl* rc = cut ? Editable() : run_();
    const std::optional<CellRect> rect = selection_->Selection();
    if (!rc || !rect) return;
    // Made on the clipboard thread, which the window's thread follows.
    auto text = std::make_shared<QString>();
    try {
        CopyInBackground(
            *rc, *rect, cut, [text](std::string rle) { *text = QString::fromStdString(rle); },
            [this, text](const Message& error) {
                if (error.Empty())
                    QGuiApplication::clipboard()->setText(*text);
                else
                    showError_(error);
                UpdateEnabled();
            });
    } catch (const std::exception& e) {
        showError_(MessageOf(e));
    }
    UpdateEnabled();
    if (cut) emit Edited();
}

void TEditMenu::Delete() {
    const std::optional<CellRect> rect = selection_->Selection();
    if (!rect) return;
    Edit([&](RunControl& rc) { ClearCells(rc, *rect); });
}

void TEditMenu::Paste() {
    RunControl* rc = Editable();
    if (!rc) return;
    // Taken here, where the clipboard lives; turned into bytes once, and read, on the clipboard
    // thread, which lets go of its own copy of the text as soon as it has the bytes.
    auto text = std::make_shared<QString>(QGuiApplication::clipboard()->text());
    auto bytes = std::make_shared<QByteArray>();
    ReadPatternInBackground(
        *rc,
        [text, bytes] {
            *bytes = text->toUtf8();
            text->clear();
            return std::string_view(bytes->constData(), static_cast<size_t>(bytes->size()));
        },
        [this](TextPattern pattern) {
            selection_->Clear();
            pastedRule_ = std::move(pattern.rule);
            // Shown in the colours of the rule it brings, which it is placed under.
            const LifeRuleReading reading = ReadLifeRule(pastedRule_);
            RunControl* rc = run_();
            const int states = reading.rule ? std::max(2, reading.rule->generationsStates)
                               : rc         ? rc->CurrentFrame()->States
                                            : 2;
            selection_->Float(std::move(static_cast<StatePattern&>(pattern)), states);
            UpdateEnabled();
        },
        [this](const Message& error) {
            // The same words as for a pattern file that says the same; the board stays as it was.
            showError_(error);
            UpdateEnabled();
        });
    UpdateEnabled();
}

void TEditMenu::Place(const StatePattern& pattern, int column, int row) {
    Edit([&](RunControl& rc) {
        PlacePattern(rc, pattern, column, row, pastedRule_);
        // The pattern stays selected, to be turned or mirrored at once.
        selection_->Select({column, row, pattern.cells.Columns(), pattern.cells.Rows()});
    });
}

void TEditMenu::SelectAll() {
    RunControl* rc = run_();
    if (!rc) return;
    // The pattern, as Life programs select; the whole board when nothing lives.
    const std::shared_ptr<Frame> frame = rc->CurrentFrame();
    selection_->Select(LiveCells(*rc).value_or(CellRect{0, 0, frame->ColCount, frame->RowCount}));
}

void TEditMenu::ShrinkSelection() {
    RunControl* rc = run_();
    const std::optional<CellRect> rect = selection_->Selection();
    if (!rc || !rect) return;
    // A selection with no live cell shrinks to nothing: it is removed.
    if (const std::optional<CellRect> live = LiveCellsIn(*rc, *rect))
        selection_->Select(*live);
    else
        selection_->Clear();
}

void TEditMenu::TurnSelection(Turn turn) {
    if (selection_->Floating()) {
        // Turned before it is placed, as editors turn a paste; the board is not touched.
        selection_->TurnFloating(turn);
        return;
    }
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
