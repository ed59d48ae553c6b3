// The font of the program's own forms, and the common set-up of its dialogs.
#include "form_font.h"

#include <QApplication>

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

}  // namespace orvane
