// The font of the program's own forms.
#include "form_font.h"

#include <QApplication>

namespace orvane {

QFont FormFont() {
    QFont font = QApplication::font();
    font.setPixelSize(11);
    return font;
}

}  // namespace orvane
