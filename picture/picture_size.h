// SPDX-License-Identifier: GPL-3.0-or-later
// The one limit on a picture's size, for the window and the batch runner alike: a picture is made
// only when its format can hold it and its encoder's memory fits in what boards may take now.
#pragma once

#include <cstdint>

#include "picture/board_picture.h"

namespace orvane {

/// What a pixel format can hold, and what its encoder keeps in memory while it works.
struct PictureLimits {
    /// The format's name, as the messages give it.
    const char* format;
    /// The longest side, in pixels.
    int64_t maxSide;
    /// Bytes kept for every pixel of the whole picture (the raster, or the file's bytes, which are
    /// kept in memory before they are written and can be as large as the raw pixels).
    int64_t bytesPerPixel;
    /// Bytes kept for every pixel of one row (the row buffers of the encoder).
    int64_t bytesPerRowPixel;
};

/// The bytes the encoder needs for the picture of a columns by rows board; saturates at INT64_MAX.
int64_t PictureBytes(int64_t columns, int64_t rows, PictureLayout layout,
                     const PictureLimits& limits);

/// Whether the picture fits the format and a memory budget of budget bytes.
bool PictureFits(int64_t columns, int64_t rows, PictureLayout layout, const PictureLimits& limits,
                 int64_t budget);

/// The largest cell size, from 1 to most, at which the picture (with the layout's grid lines)
/// fits; 0 when none does.
int32_t LargestFittingCellSize(int64_t columns, int64_t rows, bool gridLines,
                               const PictureLimits& limits, int64_t budget, int32_t most);

/// Throws, naming the picture's size, what it lacks and the largest cell size that fits, when the
/// picture of a columns by rows board does not fit the format or BoardMemoryBudget().
void CheckPictureSize(int64_t columns, int64_t rows, PictureLayout layout,
                      const PictureLimits& limits);

}  // namespace orvane
