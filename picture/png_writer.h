// PNG through libpng: a picture's rows, made one at a time, become the bytes of an RGB PNG file.
#pragma once

#include <cstdint>
#include <string>

#include "picture/board_picture.h"

namespace orvane {

/// The largest side of a PNG picture, in pixels (the format's own limit).
inline constexpr int64_t kMaxPngSide = 0x7FFFFFFF;

/// The PNG file's bytes of a width by height picture whose rows come from rows. Throws (with a
/// message for the user) when the picture is too large or libpng fails.
std::string PngBytes(int64_t width, int64_t height, const RowSource& rows);

}  // namespace orvane
