// SPDX-License-Identifier: GPL-3.0-or-later
// The font of the program's own forms, the common set-up of its fixed-size dialogs, and the room
// their titles need.
#pragma once

#include <QDialog>
#include <QFont>
#include <QSize>
#include <QString>

namespace orvane {

/// The desktop's font at 11 pixels: the forms' fixed sizes and the status panels' widths were
/// measured for text of that height.
QFont FormFont();

/// A dialog border with only the close box, the forms' font and a fixed client size.
void SetUpDialogForm(QDialog& dialog, const char* name, const QString& title, QSize size);

/// The width a window needs for its title bar to show the title whole: the title in the title
/// bar's font, with room for the window's icon and close box on either side.
int TitleBarWidth(const QString& title);

/// Widens a dialog sized by its layout, through the control that can take the width, until its
/// title bar shows its title whole.
void WidenForTitle(QDialog& dialog, QWidget& widening);

/// The client width of a fixed-size form that places its controls itself: the form's own width,
/// or wider where its contents reach further right or its title needs more.
int FormWidth(const QDialog& form, int formWidth, int contentsRight);

}  // namespace orvane
