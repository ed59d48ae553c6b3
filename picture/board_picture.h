// SPDX-License-Identifier: GPL-3.0-or-later
// The board as a picture, cells as the window shows them: empty cells white, marked cells blue,
// occupied cells in the desktop background's teal or in the colour of the body they hold, dying
// cells (under a rule of more than two states) fading from that teal toward white, with
// the window's silver grid lines when asked for. Rows of pixels are made on demand, so that a
// picture of a board of any size never needs the whole raster in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "core/board.h"
#include "core/color.h"
#include "potential/bodies.h"

namespace orvane {

/// A pixel as 0xRRGGBB.
using Pixel = uint32_t;

/// The colour a cell of TColor shows in a picture: the desktop background is teal, the other
/// system colours the classic button face.
Pixel PicturePixel(TColor color);

/// The grid lines between the cells, as the window draws them.
inline constexpr Pixel kGridLinePixel = 0xC0C0C0;

/// How cells become pixels: cellSize by cellSize pixels each, followed (with grid lines) by a
/// one-pixel line to its right and below it, as on the screen.
struct PictureLayout {
    int32_t cellSize = 1;
    bool gridLines = false;

    int64_t Pitch() const { return int64_t{cellSize} + (gridLines ? 1 : 0); }
};

/// Fills the pixels of row y of a picture (width pixels).
using RowSource = std::function<void(int64_t y, Pixel* row)>;

/// A view of a board as pixels; it reads the board when asked for a row, so the board must stay
/// unchanged while the picture is in use.
class BoardPicture {
public:
    /// bodies: those whose colours are shown (the potential field's, while it is current), or
    /// null; the first body in a cell gives it its colour.
    BoardPicture(const Board& board, const std::vector<CObj>* bodies, PictureLayout layout);

    int64_t Width() const { return board_.ColCount * layout_.Pitch(); }
    int64_t Height() const { return board_.RowCount * layout_.Pitch(); }
    const PictureLayout& Layout() const { return layout_; }
    int32_t Columns() const { return board_.ColCount; }
    int32_t Rows() const { return board_.RowCount; }

    /// The colour of one cell as the window shows it.
    TColor CellColor(int32_t column, int32_t row) const;
    /// Every pixel value the picture can hold, once each (some perhaps unused), for a format that
    /// keeps a palette.
    std::vector<Pixel> Colors() const;
    /// Row y of the picture, Width() pixels.
    void Row(int64_t y, Pixel* pixels) const;
    /// Row y at another width: cut, or filled with white beyond the picture; rows below the
    /// picture are white. For frames of a fixed size while the board may change.
    void RowWithin(int64_t y, int64_t width, Pixel* pixels) const;

private:
    const Board& board_;
    PictureLayout layout_;
    std::unordered_map<int64_t, TColor> bodyColors_;  // key column * RowCount + row
};

}  // namespace orvane
