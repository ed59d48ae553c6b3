// SPDX-License-Identifier: GPL-3.0-or-later
// PNG through libpng (see png_writer.h).
#include "png_writer.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "core/message.h"

namespace orvane {

namespace {

// Where libpng's messages go: its warnings, then its error, joined by "; ". A fixed buffer, since
// the error callback must not throw.
struct Reason {
    char text[512] = "";

    void Add(png_const_charp message) {
        const size_t used = std::strlen(text);
        if (used > 0 && used + 2 < sizeof text) std::strcat(text, "; ");
        std::strncat(text, message, sizeof text - std::strlen(text) - 1);
    }
};

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    static_cast<Reason*>(png_get_error_ptr(png))->Add(message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp png, png_const_charp message) {
    static_cast<Reason*>(png_get_error_ptr(png))->Add(message);
}

void Append(png_structp png, png_bytep data, size_t length) {
    bool appended = true;
    try {
        static_cast<std::string*>(png_get_io_ptr(png))
            ->append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        appended = false;
    }
    // Outside the handler: png_error leaves by longjmp.
    if (!appended) png_error(png, "Out of memory");
}

void NoFlush(png_structp) {}

// Pixels as libpng takes them: indices into a palette, one byte each (libpng packs them), or RGB.
class RowBytes {
public:
    explicit RowBytes(const std::vector<Pixel>& palette) : palette_(palette) {
        std::sort(palette_.begin(), palette_.end());
        palette_.erase(std::unique(palette_.begin(), palette_.end()), palette_.end());
        if (palette_.size() > 256) palette_.clear();
    }

    bool Indexed() const { return !palette_.empty(); }
    int BitDepth() const {
        const size_t n = palette_.size();
        return n <= 2 ? 1 : n <= 4 ? 2 : n <= 16 ? 4 : 8;
    }
    std::vector<png_color> Colors() const {
        std::vector<png_color> colors;
        for (Pixel p : palette_)
            colors.push_back({static_cast<png_byte>(p >> 16), static_cast<png_byte>(p >> 8),
                              static_cast<png_byte>(p)});
        return colors;
    }
    void Resize(size_t width) {
        pixels_.resize(width);
        bytes_.resize(Indexed() ? width : width * 3);
    }
    Pixel* Pixels() { return pixels_.data(); }
    png_bytep Convert() {
        const size_t width = pixels_.size();
        if (Indexed()) {
            Pixel last = 0xFFFFFFFF;  // no pixel has this value: the high byte is always 0
            png_byte index = 0;
            for (size_t x = 0; x < width; ++x) {
                if (pixels_[x] != last) {
                    last = pixels_[x];
                    index = static_cast<png_byte>(std::lower_bound(palette_.begin(), palette_.end(),
                                                                   last) -
                                                  palette_.begin());
                }
                bytes_[x] = index;
            }
        } else {
            for (size_t x = 0; x < width; ++x) {
                bytes_[3 * x] = static_cast<png_byte>(pixels_[x] >> 16);
                bytes_[3 * x + 1] = static_cast<png_byte>(pixels_[x] >> 8);
                bytes_[3 * x + 2] = static_cast<png_byte>(pixels_[x]);
            }
        }
        return bytes_.data();
    }

private:
    std::vector<Pixel> palette_;
    std::vector<Pixel> pixels_;
    std::vector<png_byte> bytes_;
};

// libpng reports errors by longjmp; everything that lives across setjmp is made before it and
// only read after it, and no C++ object is created or destroyed between the two. The rows'
// buffers are sized once libpng has accepted the size, so that a size it refuses costs no memory.
bool WriteRows(png_structp png, png_infop info, std::string& out, png_uint_32 width,
               png_uint_32 height, const RowSource& rows, RowBytes& row,
               const std::vector<png_color>& colors) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_user_limits(png, kMaxPngSide, kMaxPngSide);
    png_set_write_fn(png, &out, Append, NoFlush);
    png_set_IHDR(png, info, width, height, row.Indexed() ? row.BitDepth() : 8,
                 row.Indexed() ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (row.Indexed()) png_set_PLTE(png, info, colors.data(), static_cast<int>(colors.size()));
    png_write_info(png, info);
    if (row.Indexed()) png_set_packing(png);
    row.Resize(width);
    for (png_uint_32 y = 0; y < height; ++y) {
        rows(y, row.Pixels());
        png_write_row(png, row.Convert());
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

std::string PngBytes(int64_t width, int64_t height, const RowSource& rows,
                     const std::vector<Pixel>& palette) {
    constexpr int64_t kMaxField = std::numeric_limits<png_uint_32>::max();
    if (width <= 0 || height <= 0 || width > kMaxField || height > kMaxField)
        throw MessageError(Message(MessageKey::PngTooLarge, {width, height}));
    Reason reason;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &reason, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::bad_alloc();
    }
    struct Release {
        png_structp& png;
        png_infop& info;
        ~Release() { png_destroy_write_struct(&png, &info); }
    } release{png, info};
    std::string out;
    RowBytes row(palette);
    const std::vector<png_color> colors = row.Colors();
    if (!WriteRows(png, info, out, static_cast<png_uint_32>(width),
                   static_cast<png_uint_32>(height), rows, row, colors))
        throw MessageError(Message(MessageKey::PngFailed, {reason.text}));
    return out;
}

}  // namespace orvane
