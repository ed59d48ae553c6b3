// SPDX-License-Identifier: GPL-3.0-or-later
// A layer seen from afar: each block of scale by scale cells as one cell, live when any of its
// cells lives, as the window shows a board zoomed out beyond one pixel a cell.
#pragma once

#include <cstdint>

#include "board.h"

namespace orvane {

/// The rectangle of columns by rows cells from (left, top) of layer, cut into blocks of scale by
/// scale cells from its top left corner: a layer of ceil(columns / scale) by ceil(rows / scale)
/// cells, each live when a cell of its block lives. Only the rectangle's cells on the layer count,
/// so the rectangle may reach past the layer on any side and the blocks along its right and
/// bottom edges may be cut short. scale is a power of two (1 copies the rectangle). Costs a few
/// word operations per 64 cells of the rectangle, whatever the scale.
TBoolField ReduceLayer(const TBoolField& layer, int64_t left, int64_t top, int32_t columns,
                       int32_t rows, int32_t scale);

}  // namespace orvane
