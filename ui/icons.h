// SPDX-License-Identifier: GPL-3.0-or-later
// The tool bar's pictures, drawn at start-up: no image files travel with the program.
#pragma once

#include <QIcon>

namespace orvane {

QIcon StepIcon();   // a walking figure
QIcon StartIcon();  // a play triangle in a frame
QIcon ClearIcon();  // a waste bin
QIcon SprayIcon();  // a grid with a scattered pattern

}  // namespace orvane
