// PNG through libpng (see png_writer.h).
#include "png_writer.h"

#include <png.h>

#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <vector>

#include "core/numtext.h"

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

// libpng reports errors by longjmp; everything that lives across setjmp is made before it and
// only read after it, and no C++ object is created or destroyed between the two. The row buffers
// are made once libpng has accepted the size, so that a size it refuses costs no memory.
bool WriteRows(png_structp png, png_infop info, std::string& out, png_uint_32 width,
               png_uint_32 height, const RowSource& rows, std::vector<Pixel>& pixels,
               std::vector<png_byte>& rgb) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_user_limits(png, kMaxPngSide, kMaxPngSide);
    png_set_write_fn(png, &out, Append, NoFlush);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    pixels.resize(width);
    rgb.resize(size_t{width} * 3);
    for (png_uint_32 y = 0; y < height; ++y) {
        rows(y, pixels.data());
        for (png_uint_32 x = 0; x < width; ++x) {
            rgb[3 * x] = static_cast<png_byte>(pixels[x] >> 16);
            rgb[3 * x + 1] = static_cast<png_byte>(pixels[x] >> 8);
            rgb[3 * x + 2] = static_cast<png_byte>(pixels[x]);
        }
        png_write_row(png, rgb.data());
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

std::string PngBytes(int64_t width, int64_t height, const RowSource& rows) {
    constexpr int64_t kMaxField = std::numeric_limits<png_uint_32>::max();
    if (width <= 0 || height <= 0 || width > kMaxField || height > kMaxField)
        throw std::runtime_error("Изображение " + IntToStr(width) + " x " + IntToStr(height) +
                                 " пикселей не может быть записано в PNG");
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
    std::vector<Pixel> pixels;
    std::vector<png_byte> rgb;
    if (!WriteRows(png, info, out, static_cast<png_uint_32>(width),
                   static_cast<png_uint_32>(height), rows, pixels, rgb))
        throw std::runtime_error(std::string("Не удалось построить изображение PNG: ") +
                                 reason.text);
    return out;
}

}  // namespace orvane
