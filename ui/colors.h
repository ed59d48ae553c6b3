// Windows colour values (TColor) as Qt colours, and back.
#pragma once

#include <QColor>

#include "core/window.h"

namespace orvane {

/// The desktop background has no counterpart on every desktop: occupied cells use the classic
/// teal of a Windows desktop, which stands apart from the trail's blue and the empty cells' white.
inline constexpr QRgb kDesktopBackground = qRgb(0x00, 0x80, 0x80);

/// A TColor as Qt paints it; clBtnFace is the application palette's button colour.
QColor ToQColor(TColor color);
/// A picked colour as a TColor (red + 256 * green + 65536 * blue).
TColor FromQColor(const QColor& color);

}  // namespace orvane
