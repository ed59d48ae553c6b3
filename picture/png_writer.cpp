// PNG through libpng (see png_writer.h).
#include "png_writer.h"

#include <png.h>

#include <csetjmp>
#include <stdexcept>
#include <vector>

#include "core/numtext.h"

namespace orvane {

namespace {

void Append(png_structp png, png_bytep data, size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data),
                                                           length);
}

void NoFlush(png_structp) {}

// libpng reports errors by longjmp; everything that lives across setjmp is made before it and
// only read after it, and no C++ object is created or destroyed between the two.
bool WriteRows(png_structp png, png_infop info, std::string& out, png_uint_32 width,
               png_uint_32 height, const RowSource& rows, std::vector<Pixel>& pixels,
               std::vector<png_byte>& rgb) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &out, Append, NoFlush);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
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
    if (width <= 0 || height <= 0 || width > kMaxPngSide || height > kMaxPngSide)
        throw std::runtime_error("Изображение " + IntToStr(width) + " x " + IntToStr(height) +
                                 " пикселей не может быть записано в PNG");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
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
    std::vector<Pixel> pixels(static_cast<size_t>(width));
    std::vector<png_byte> rgb(static_cast<size_t>(width) * 3);
    if (!WriteRows(png, info, out, static_cast<png_uint_32>(width),
                   static_cast<png_uint_32>(height), rows, pixels, rgb)) throw std::runtime_error("Не удалось построить изображение PNG");
    return out;
}

}  // namespace orvane
