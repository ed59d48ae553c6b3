// SPDX-License-Identifier: GPL-3.0-or-later
// Where the keyboard goes after a dialog: back to the main window's board.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace orvane {

/// Watches the application for the window's dialogs and message boxes closing. Once the last of
/// them has closed, the window is made the active one again with the focus on `focus`: a window
/// manager may otherwise give the keyboard to the desktop when a message box and the dialog under
/// it close together, and the window's shortcuts would wait for a click. Dialogs of other windows,
/// and other programs taking the focus, are left alone.
class TFocusReturn : public QObject {
    Q_OBJECT

public:
    TFocusReturn(QWidget* window, QWidget* focus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Return();

    QWidget* window_;
    QPointer<QWidget> focus_;
    bool pending_ = false;
};

}  // namespace orvane
