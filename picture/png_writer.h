// SPDX-License-Identifier: GPL-3.0-or-later
// PNG through libpng: a picture's rows, made one at a time, become the bytes of a PNG file, indexed
// when the picture's colours fit a palette, RGB otherwise.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "picture/board_picture.h"
#include "picture/picture_size.h"

namespace orvane {

/// The largest side of a PNG picture, in pixels (the format's own limit).
inline constexpr int64_t kMaxPngSide = 0x7FFFFFFF;

/// What PNG holds and what PngBytes keeps: the file's bytes, at worst three a pixel, and for one
/// row its pixels, their RGB and libpng's rows for choosing a filter.
inline constexpr PictureLimits kPngLimits{"PNG", kMaxPngSide, 3, 4 + 3 + 4 * 3};

/// The PNG file's bytes of a width by height picture whose rows come from rows; rows may throw,
/// which gives the picture up. With a palette of at most 256 colours that holds every pixel the
/// rows make, the file holds indices into it at the fewest bits a pixel that tell them apart (a
/// board's few colours make such files several times smaller and quicker to make than RGB);
/// otherwise it holds RGB. Throws (with a message for the user that names libpng's reason) when
/// libpng fails, as it does for a side beyond kMaxPngSide.
std::string PngBytes(int64_t width, int64_t height, const RowSource& rows,
                     const std::vector<Pixel>& palette = {});

}  // namespace orvane
