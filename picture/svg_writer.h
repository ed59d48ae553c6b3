// SPDX-License-Identifier: GPL-3.0-or-later
// SVG for small boards: the picture's cells as rectangles (runs of one colour along a row share
// one), with the grid lines over them, pixel for pixel as the PNG of the same layout.
#pragma once

#include <cstdint>
#include <string>

#include "picture/board_picture.h"

namespace orvane {

/// The most cells a board may have to be written as SVG: beyond it a drawing of rectangles grows
/// larger and slower to show than the PNG of the same board.
inline constexpr int64_t kMaxSvgCells = 256 * 256;

/// The SVG document of the picture. Throws on a board of more than kMaxSvgCells cells.
std::string SvgText(const BoardPicture& picture);

}  // namespace orvane
