// SPDX-License-Identifier: GPL-3.0-or-later
// PNG files read back row by row with libpng's own reader, its size limits raised to PNG's, so that
// a test can look at every pixel of a picture of any size without holding it whole.
#pragma once

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace orvane::testing {

struct PngHeader {
    int64_t width = 0;
    int64_t height = 0;
    int bitDepth = 0;
    int colorType = 0;
};

namespace png_rows_detail {

inline void ReadFromBytes(png_structp png, png_bytep out, size_t length) {
    auto* bytes = static_cast<std::string_view*>(png_get_io_ptr(png));
    if (bytes->size() < length) png_error(png, "the file ends early");
    std::copy_n(bytes->data(), length, out);
    bytes->remove_prefix(length);
}

}  // namespace png_rows_detail

/// Calls row(y, pixels) for every row, the pixels as 0xRRGGBB (palettes and small depths
/// expanded); false when libpng refuses the file.
inline bool ReadPngRows(std::string_view bytes, PngHeader& header,
                        const std::function<void(int64_t y, const std::vector<uint32_t>&)>& row) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Made before setjmp and only resized after it, so that a longjmp leaves nothing behind.
    std::vector<png_byte> raw;
    std::vector<uint32_t> pixels;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_user_limits(png, 0x7FFFFFFF, 0x7FFFFFFF);
    png_set_read_fn(png, &bytes, png_rows_detail::ReadFromBytes);
    png_read_info(png, info);
    header = {png_get_image_width(png, info), png_get_image_height(png, info),
              png_get_bit_depth(png, info), png_get_color_type(png, info)};
    png_set_expand(png);
    png_read_update_info(png, info);
    raw.resize(png_get_rowbytes(png, info));
    pixels.resize(static_cast<size_t>(header.width));
    for (int64_t y = 0; y < header.height; ++y) {
        png_read_row(png, raw.data(), nullptr);
        for (size_t x = 0; x < pixels.size(); ++x)
            pixels[x] = uint32_t{raw[3 * x]} << 16 | uint32_t{raw[3 * x + 1]} << 8 | raw[3 * x + 2];
        row(y, pixels);
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace orvane::testing
