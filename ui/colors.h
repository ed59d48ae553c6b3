// SPDX-License-Identifier: GPL-3.0-or-later
// Windows colour values (TColor) as Qt colours, and back.
#pragma once

#include <QColor>

#include "core/window.h"

namespace orvane {

/// The colour of occupied cells (see kDesktopBackgroundRgb).
inline constexpr QRgb kDesktopBackground = 0xFF000000u | kDesktopBackgroundRgb;

/// A TColor as Qt paints it; clBtnFace is the application palette's button colour.
QColor ToQColor(TColor color);
/// A picked colour as a TColor (red + 256 * green + 65536 * blue).
TColor FromQColor(const QColor& color);

}  // namespace orvane
