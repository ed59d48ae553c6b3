// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the libraries see it (see window_bridge.h).
#include "window_bridge.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>

#include <stdexcept>

#include "ask_begin_val_dialog.h"
#include "board_grid.h"
#include "colors.h"
#include "form_font.h"
#include "library_texts.h"
#include "run_indicator.h"

namespace orvane {

namespace {

// Passes texts, colours, switches and questions between the libraries' threads and the window's
// widgets. Writers post their widget work to the window's thread; status texts, the indicator,
// repaints and step figures first gather in pendingView_, which one Flush empties. Readers touch
// no widget and return copies under editsMutex_, which the edit boxes' change signals and the
// setters keep up. Panel, caption and action texts are remembered as messages, so that Retranslate
// can put them up again. The dialogs run directly in the caller, which must be on the window's
// thread.
QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

TWindowBridge::TWindowBridge(const BridgeWidgets& widgets, QObject* parent)
    : QObject(parent), w_(widgets) {
    connect(w_.showStep, &QLineEdit::textChanged, this, [this](const QString& text) {
        std::lock_guard lock(editsMutex_);
        showStepText_ = text.toStdString();
    });
    connect(w_.sleepTime, &QLineEdit::textChanged, this, [this](const QString& text) {
        std::lock_guard lock(editsMutex_);
        sleepTimeText_ = text.toStdString();
    });
    // Going through ShowPanelText also fills panelSources_ and panelShown_, which Retranslate
    // compares and reuses.
    for (int i = 0; i < StatusPanelCount; ++i) ShowPanelText(i, Message(kInitialStatusTexts[i]));
    for (ActionId action : {ActionId::Step, ActionId::Start, ActionId::FileLoad})
        ShowActionCaption(action, actionSources_[static_cast<size_t>(action)]);
}

void TWindowBridge::ShowError(const Message& message) {
    QMessageBox::critical(w_.window, AppTitle(), LibraryText(message));
}

// The index is not checked here: callers pass one from 0 to StatusPanelCount - 1.
void TWindowBridge::ShowPanelText(int panel, const Message& text) {
    panelSources_[panel] = text;
    panelShown_[panel] = LibraryText(text);
    w_.panels[panel]->setText(panelShown_[panel]);
}

void TWindowBridge::ShowCaption(const Message& caption) {
    captionSource_ = caption;
    w_.window->setWindowTitle(LibraryText(caption));
}

QAction* TWindowBridge::ActionOf(ActionId action) const {
    return action == ActionId::Step ? w_.step : action == ActionId::Start ? w_.start : w_.fileLoad;
}

void TWindowBridge::ShowActionCaption(ActionId action, const Message& caption) {
    actionSources_[static_cast<size_t>(action)] = caption;
    ActionOf(action)->setText(LibraryText(caption));
}

void TWindowBridge::Retranslate() {
    for (int i = 0; i < StatusPanelCount; ++i)
        if (w_.panels[i]->text() == panelShown_[i]) ShowPanelText(i, panelSources_[i]);
    if (captionSource_) ShowCaption(*captionSource_);
    for (ActionId action : {ActionId::Step, ActionId::Start, ActionId::FileLoad})
        ShowActionCaption(action, actionSources_[static_cast<size_t>(action)]);
}

// ---------------------------------------------------------------------------------------------
// Readers

std::string TWindowBridge::ShowStepText() {
    std::lock_guard lock(editsMutex_);
    return showStepText_;
}

std::string TWindowBridge::SleepTimeText() {
    std::lock_guard lock(editsMutex_);
    return sleepTimeText_;
}

bool TWindowBridge::VacuumOn() {
    std::lock_guard lock(editsMutex_);
    return vacuumOn_;
}

// ---------------------------------------------------------------------------------------------
// Writers

template <class F>
void TWindowBridge::Post(F task) {
    // Queued even from the window's own thread, so the task runs later from the event loop. It
    // must therefore own what it uses, which is why the posted lambdas capture their arguments by
    // value.
    QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

void TWindowBridge::PostToWindowThread(std::function<void()> task) { Post(std::move(task)); }

void TWindowBridge::SetShowStepText(const std::string& text) {
    {
        // The copy changes before the post, so a reader gets the new text while the box still
        // shows the old one.
        std::lock_guard lock(editsMutex_);
        showStepText_ = text;
    }
    Post([this, text] { w_.showStep->setText(Q(text)); });
}

void TWindowBridge::SetVacuumOn(bool on) {
    {
        std::lock_guard lock(editsMutex_);
        vacuumOn_ = on;
    }
    Post([this, on] { w_.vacuum->setChecked(on); });
}

void TWindowBridge::ShowFieldKind(FieldKindId kind, const Message& caption) {
    Post([this, kind, caption] {
        w_.kinds[FieldKindIndex(kind)]->setChecked(true);
        ShowCaption(caption);
        emit FieldKindShown(kind);
    });
}

void TWindowBridge::SetCaption(const Message& caption) {
    Post([this, caption] { ShowCaption(caption); });
}

void TWindowBridge::ShowLifeRule(const std::string& rule) {
    Post([this, rule = Q(rule)] { emit LifeRuleShown(rule); });
}

// Runs change at once under viewMutex_, which is why its callers may capture by reference. A
// hundred status texts set before the window's thread gets to them cost one posted Flush: the
// first finds flushPosted false, the others find it true.
template <class F>
void TWindowBridge::ScheduleView(F change) {
    bool post = false;
    {
        std::lock_guard lock(viewMutex_);
        change(pendingView_);
        post = !pendingView_.flushPosted;
        pendingView_.flushPosted = true;
    }
    if (post) Post([this] { Flush(); });
}

void TWindowBridge::Flush() {
    PendingView view;
    {
        std::lock_guard lock(viewMutex_);
        // Taken whole under the lock and shown outside it, so a slot of Flushed may call a writer
        // without locking viewMutex_ twice.
        view = std::move(pendingView_);
        // Moving leaves the plain bool and the engaged optionals as they were. Without this reset
        // flushPosted would stay true and no later change would post a flush.
        pendingView_ = {};
    }
    for (int i = 0; i < StatusPanelCount; ++i)
        if (view.status[i]) ShowPanelText(i, *view.status[i]);
    if (view.indicator) w_.indicator->SetColor(*view.indicator);
    if (view.repaint) w_.grid->RepaintBoard();
    // Figures posted before the chart was hidden are no longer wanted.
    if (!chartWanted_.load()) view.figures.clear();
    // Emitted even with no figures: after a direct call of Flush, one already posted may find
    // nothing left to show.
    emit Flushed(view.figures);
}

void TWindowBridge::SetStatusText(int panel, const Message& text) {
    if (panel < 0 || panel >= StatusPanelCount) return;
    ScheduleView([&](PendingView& view) { view.status[panel] = text; });
}

void TWindowBridge::RepaintGrid() {
    ScheduleView([](PendingView& view) { view.repaint = true; });
}

void TWindowBridge::StepShown(const StepFigures& figures) {
    ScheduleView([&](PendingView& view) { view.figures.push_back(figures); });
}

void TWindowBridge::SetIndicatorColor(TColor color) {
    ScheduleView([&](PendingView& view) { view.indicator = color; });
}

void TWindowBridge::SetActionCaption(ActionId action, const Message& caption) {
    Post([this, action, caption] { ShowActionCaption(action, caption); });
}

void TWindowBridge::SetActionEnabled(ActionId action, bool enabled) {
    // Step and Start are ignored; for Load the wish is only signalled, and the action itself is
    // not touched here.
    if (action != ActionId::FileLoad) return;
    Post([this, enabled] { emit FileLoadAllowed(enabled); });
}

void TWindowBridge::SetBusyCursor(bool busy) {
    Post([this, busy] {
        // Override cursors stack in Qt, with one restore for each set. Acting only on a change
        // keeps at most one of ours there: true, true, false sets once and restores once. The flag
        // is used only in these posted tasks, so it needs no lock.
        if (busy == busyCursor_) return;
        busyCursor_ = busy;
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}

void TWindowBridge::ReportError(const Message& message) {
    Post([this, message] { ShowError(message); });
}

bool TWindowBridge::AskOkCancel(const Message& question) {
    return QMessageBox::question(w_.window, AppTitle(), LibraryText(question),
                                 QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Ok) == QMessageBox::Ok;
}

// ---------------------------------------------------------------------------------------------
// The set-up's dialogs, on the window's thread only

void TWindowBridge::RefuseWhileClosing() const {
    if (closing_) throw std::runtime_error(tr("Окно закрывается: шаг прерван").toStdString());
}

std::string TWindowBridge::InputQuery(const Message& caption, const Message& prompt,
                                      const std::string& defaultText) {
    RefuseWhileClosing();
    QInputDialog dialog(w_.window);
    dialog.setWindowTitle(LibraryText(caption));
    dialog.setLabelText(LibraryText(prompt));
    dialog.setTextValue(Q(defaultText));
    // Qt sizes the prompt for its label and box; its title ("Ввод Гравитационной постоянной")
    // needs more.
    WidenForTitle(dialog, *dialog.findChild<QLineEdit*>());
    // Cancelling returns the default, which the caller cannot tell from accepting it unchanged.
    if (dialog.exec() != QDialog::Accepted) return defaultText;
    return dialog.textValue().toStdString();
}

bool TWindowBridge::AskPointValue(const Message& caption, const Message& label, std::string& text,
                                  bool showEdit) {
    RefuseWhileClosing();
    QString edited = Q(text);
    const bool askAgain =
        w_.askBeginVal->Ask(LibraryText(caption), LibraryText(label), edited, showEdit);
    // The text goes back to the caller whatever askAgain says.
    text = edited.toStdString();
    return askAgain;
}

TColor TWindowBridge::PickColor(TColor preset) {
    RefuseWhileClosing();
    QColorDialog* picker = w_.askBeginVal->cdColor;
    // The picker is reused between calls and would otherwise open on its last colour.
    picker->setCurrentColor(ToQColor(preset));
    // Cancelling hands back preset as it came, without a trip through QColor.
    if (picker->exec() != QDialog::Accepted) return preset;
    return FromQColor(picker->currentColor());
}

}  // namespace orvane
