// The font of the program's own forms.
#pragma once

#include <QFont>

namespace orvane {

/// The desktop's font at 11 pixels: the forms' fixed sizes and the status panels' widths were
/// measured for text of that height.
QFont FormFont();

}  // namespace orvane
