// SPDX-License-Identifier: GPL-3.0-or-later
// The board as a picture (see board_picture.h).
#include "board_picture.h"

#include <algorithm>

namespace orvane {

namespace {

// Draws a board as rows of pixels computed on request, keeping only a reference to the board and a
// map of body colours filled once by the constructor. Row asks CellColor for each cell's colour
// and PicturePixel for its pixel value, and RowWithin fits the result to another width. Colors
// lists the values from those same sources without scanning the board.
constexpr Pixel kWhitePixel = 0xFFFFFF;
constexpr Pixel kButtonFacePixel = 0xF0F0F0;

}  // namespace

Pixel PicturePixel(TColor color) {
    if (color == clBackground) return kDesktopBackgroundRgb;
    if (IsSystemColor(color)) return kButtonFacePixel;
    // TColor has red in its low byte and Pixel in its high one, so the two outer bytes change
    // places: 0x804020 becomes 0x204080.
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

BoardPicture::BoardPicture(const Board& board, const std::vector<CObj>* bodies,
                           PictureLayout layout)
    : board_(board), layout_(layout) {
    // Row divides by the pitch, so a cell size of zero or less must not get through.
    layout_.cellSize = std::max(1, layout_.cellSize);
    if (!bodies) return;
    // Backwards, so that the first body of a cell decides its colour.
    for (auto it = bodies->rbegin(); it != bodies->rend(); ++it)
        if (board.Contains(it->X, it->Y))
            bodyColors_[int64_t{it->X} * board.RowCount + it->Y] = it->Color;
}

TColor BoardPicture::CellColor(int32_t column, int32_t row) const {
    if (board_.Cells[column][row]) {
        if (!bodyColors_.empty()) {
            auto it = bodyColors_.find(int64_t{column} * board_.RowCount + row);
            if (it != bodyColors_.end()) return it->second;
        }
        return clBackground;
    }
    if (!board_.Ages.empty())
        if (const int state = CellState(board_, column, row); state >= 2)
            return DyingColor(state, board_.States);
    return board_.Trail[column][row] ? clBlue : clWhite;
}

std::vector<Pixel> BoardPicture::Colors() const {
    std::vector<Pixel> colors{kWhitePixel, PicturePixel(clBackground), PicturePixel(clBlue)};
    if (layout_.gridLines) colors.push_back(kGridLinePixel);
    for (const auto& [cell, color] : bodyColors_) colors.push_back(PicturePixel(color));
    if (!board_.Ages.empty())
        for (int state = 2; state < board_.States; ++state)
            colors.push_back(PicturePixel(DyingColor(state, board_.States)));
    std::sort(colors.begin(), colors.end());
    colors.erase(std::unique(colors.begin(), colors.end()), colors.end());
    return colors;
}

void BoardPicture::Row(int64_t y, Pixel* pixels) const {
    const int64_t pitch = layout_.Pitch();
    const int64_t row = y / pitch;
    // With cells of 4 pixels and grid lines the pitch is 5, so y = 9 gives row 1 and remainder 4:
    // the line below that row.
    if (layout_.gridLines && y % pitch == layout_.cellSize) {
        std::fill_n(pixels, Width(), kGridLinePixel);
        return;
    }
    Pixel* out = pixels;
    for (int32_t c = 0; c < board_.ColCount; ++c) {
        out = std::fill_n(out, layout_.cellSize,
                          PicturePixel(CellColor(c, static_cast<int32_t>(row))));
        if (layout_.gridLines) *out++ = kGridLinePixel;
    }
}

void BoardPicture::RowWithin(int64_t y, int64_t width, Pixel* pixels) const {
    if (y >= Height()) {
        std::fill_n(pixels, width, kWhitePixel);
        return;
    }
    if (width >= Width()) {
        Row(y, pixels);
        std::fill(pixels + Width(), pixels + width, kWhitePixel);
        return;
    }
    // Row writes Width() pixels, more than the caller's narrower buffer holds, so it draws into a
    // full row first.
    std::vector<Pixel> full(static_cast<size_t>(Width()));
    Row(y, full.data());
    std::copy_n(full.begin(), width, pixels);
}

}  // namespace orvane
