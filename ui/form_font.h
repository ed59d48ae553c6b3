// The font of the program's own forms, and the common set-up of its fixed-size dialogs.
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

}  // namespace orvane
