// SPDX-License-Identifier: GPL-3.0-or-later
// Windows colour values (TColor) as Qt colours, and back.
#include "colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace orvane {

QColor ToQColor(TColor color) {
    if (color == clBackground) return QColor(kDesktopBackground);
    if (IsSystemColor(color)) return QGuiApplication::palette().color(QPalette::Button);
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor FromQColor(const QColor& color) {
    return static_cast<TColor>(color.red()) + 256u * static_cast<TColor>(color.green()) +
           65536u * static_cast<TColor>(color.blue());
}

}  // namespace orvane
