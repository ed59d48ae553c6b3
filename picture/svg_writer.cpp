// SPDX-License-Identifier: GPL-3.0-or-later
// SVG for small boards (see svg_writer.h).
#include "svg_writer.h"

#include <cstdio>

#include "core/message.h"
#include "core/numtext.h"

namespace orvane {

namespace {

// Builds the whole SVG document in one string, once the cell count has passed the limit. A white
// background comes first, then a rectangle for each run of one non-white colour in a row, then the
// grid lines. That order matters, since SVG paints later elements over earlier ones.
std::string Hex(Pixel p) {
    // Room for the hash, six digits and the terminating zero; the mask below keeps the value to
    // six digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(p & 0xFFFFFF));
    return text;
}

void Rect(std::string& out, int64_t x, int64_t y, int64_t width, int64_t height, Pixel fill) {
    out += "<rect x=\"" + IntToStr(x) + "\" y=\"" + IntToStr(y) + "\" width=\"" + IntToStr(width) +
           "\" height=\"" + IntToStr(height) + "\" fill=\"" + Hex(fill) + "\"/>\n";
}

}  // namespace

std::string SvgText(const BoardPicture& picture) {
    const int64_t cells = int64_t{picture.Columns()} * picture.Rows();
    if (cells > kMaxSvgCells)
        throw MessageError(Message(MessageKey::SvgTooLarge,
                                   {kMaxSvgCells, picture.Columns(), picture.Rows()}));
    const PictureLayout& layout = picture.Layout();
    const int64_t pitch = layout.Pitch();
    const int64_t width = picture.Width();
    const int64_t height = picture.Height();
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
        IntToStr(width) + "\" height=\"" + IntToStr(height) + "\" viewBox=\"0 0 " +
        IntToStr(width) + " " + IntToStr(height) + "\" shape-rendering=\"crispEdges\">\n";
    Rect(out, 0, 0, width, height, PicturePixel(clWhite));
    for (int32_t r = 0; r < picture.Rows(); ++r) {
        int32_t c = 0;
        while (c < picture.Columns()) {
            const TColor color = picture.CellColor(c, r);
            int32_t end = c + 1;
            while (end < picture.Columns() && picture.CellColor(end, r) == color) ++end;
            if (color != clWhite)
                Rect(out, c * pitch, r * pitch, (end - c) * pitch, layout.cellSize,
                     PicturePixel(color));
            c = end;
        }
    }
    // The lines go over the runs, which span the lines between their cells.
    if (layout.gridLines) {
        for (int32_t c = 0; c < picture.Columns(); ++c)
            Rect(out, c * pitch + layout.cellSize, 0, 1, height, kGridLinePixel);
        for (int32_t r = 0; r < picture.Rows(); ++r)
            Rect(out, 0, r * pitch + layout.cellSize, width, 1, kGridLinePixel);
    }
    out += "</svg>\n";
    return out;
}

}  // namespace orvane
