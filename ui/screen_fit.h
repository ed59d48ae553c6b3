// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window may stand: a rectangle from the settings brought onto the screens.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

namespace orvane {

/// The rectangle moved onto the screen area that holds most of it (the primary area when it lies
/// on none, or when no other holds more), cut to that area, and grown back to the minimum size
/// where the cut went below it; a minimum larger than the area starts at the area's top left
/// corner. `areas` are the screens' available areas; primary indexes them.
QRect FitToScreens(const QRect& rect, QSize minimum, const QList<QRect>& areas, qsizetype primary);

/// The window's frame fitted to the available areas of the screens the system has now, unless
/// the window is maximized or full-screen.
void FitToScreens(QWidget& window);

}  // namespace orvane
