// SPDX-License-Identifier: GPL-3.0-or-later
// The font of the program's own forms, the set-up of its dialogs, and the room their titles need.
#include "form_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

namespace orvane {

QFont FormFont() {
    QFont font = QApplication::font();
    font.setPixelSize(11);
    return font;
}

void SetUpDialogForm(QDialog& dialog, const char* name, const QString& title, QSize size) {
    dialog.setObjectName(name);
    dialog.setWindowTitle(title);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    dialog.setFont(FormFont());
    dialog.setFixedSize(size);
}

int TitleBarWidth(const QString& title) {
    // The window manager draws the title bar in its own theme; Qt's title font and title bar
    // height are the best account of it the program has: a square of the bar's height for the
    // icon, one for the close box, and one shared by the margins.
    const QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    return metrics.horizontalAdvance(title) +
           3 * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

void WidenForTitle(QDialog& dialog, QWidget& widening) {
    // The control may be narrower than the dialog's other rows: it is widened by what the dialog
    // still lacks until the dialog is wide enough, or the control no longer widens it.
    const int needed = TitleBarWidth(dialog.windowTitle());
    int lack = needed - dialog.sizeHint().width();
    while (lack > 0) {
        widening.setMinimumWidth(std::max(widening.minimumWidth(), widening.sizeHint().width()) +
                                 lack);
        const int left = needed - dialog.sizeHint().width();
        if (left >= lack) break;
        lack = left;
    }
}

int FormWidth(const QDialog& form, int formWidth, int contentsRight) {
    return std::max({formWidth, contentsRight, TitleBarWidth(form.windowTitle())});
}

}  // namespace orvane
