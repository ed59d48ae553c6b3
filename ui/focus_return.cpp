// SPDX-License-Identifier: GPL-3.0-or-later
// Where the keyboard goes after a dialog (see focus_return.h).
#include "focus_return.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace orvane {

namespace {

/// Whether the window is the widget's parent, or its parent's, and so on across windows.
bool OwnedBy(const QWidget* widget, const QWidget* window) {
    for (const QWidget* p = widget->parentWidget(); p; p = p->parentWidget())
        if (p == window) return true;
    return false;
}

}  // namespace

TFocusReturn::TFocusReturn(QWidget* window, QWidget* focus)
    : QObject(window), window_(window), focus_(focus) {
    qApp->installEventFilter(this);
}

bool TFocusReturn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && !pending_) {
        const auto* dialog = qobject_cast<const QDialog*>(watched);
        if (dialog && dialog->isWindow() && OwnedBy(dialog, window_)) {
            // Later, once the dialog's own closing (and a dialog under it closing as well) is over.
            pending_ = true;
            QTimer::singleShot(0, this, &TFocusReturn::Return);
        }
    }
    return QObject::eventFilter(watched, event);
}

void TFocusReturn::Return() {
    pending_ = false;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
        !window_->isVisible())
        return;
    window_->activateWindow();
    if (focus_) focus_->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace orvane
