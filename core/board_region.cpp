// SPDX-License-Identifier: GPL-3.0-or-later
// Rectangles of cells on the board (see board_region.h).
#include "board_region.h"

#include <algorithm>
#include <bit>

namespace orvane {

namespace {

// Coordinates wrapped onto the board, whatever their sign.
int32_t Wrap(int64_t at, int32_t size) {
    // The remainder takes the sign of at: on a board of 10 columns, -1 gives -1, which the next
    // line lifts to 9, while 23 gives 3. size must be positive.
    const int64_t m = at % size;
    return static_cast<int32_t>(m < 0 ? m + size : m);
}

// Where cell (i, j) of a width by height rectangle goes when the rectangle turns.
void Turned(Turn turn, int32_t width, int32_t height, int32_t i, int32_t j, int32_t& ti,
            int32_t& tj) {
    // In a 4 by 2 rectangle a clockwise turn sends (0, 0) to (1, 0), the top right corner of the 2
    // by 4 result.
    switch (turn) {
        case Turn::Clockwise: ti = height - 1 - j, tj = i; break;
        case Turn::Anticlockwise: ti = j, tj = width - 1 - i; break;
        case Turn::LeftRight: ti = width - 1 - i, tj = j; break;
        case Turn::TopBottom: ti = i, tj = height - 1 - j; break;
    }
}

}  // namespace

TBoolField CopyRect(const TBoolField& layer, const CellRect& rect) {
    TBoolField copy(rect.Width, rect.Height);
    for (int32_t i = 0; i < rect.Width; ++i) {
        // Widened to 64 bits before adding, so a Left near the int32_t limit cannot overflow.
        const int32_t c = Wrap(int64_t{rect.Left} + i, layer.Columns());
        for (int32_t j = 0; j < rect.Height; ++j)
            copy[i][j] = layer[c][Wrap(int64_t{rect.Top} + j, layer.Rows())];
    }
    return copy;
}

void ClearRect(Board& board, const CellRect& rect) {
    for (int32_t i = 0; i < rect.Width; ++i) {
        const int32_t c = Wrap(int64_t{rect.Left} + i, board.ColCount);
        for (int32_t j = 0; j < rect.Height; ++j) {
            const int32_t r = Wrap(int64_t{rect.Top} + j, board.RowCount);
            board.Cells[c][r] = false;
            board.Trail[c][r] = false;
        }
    }
}

void DrawPattern(Board& board, const TBoolField& pattern, int32_t left, int32_t top) {
    for (int32_t i = 0; i < pattern.Columns(); ++i) {
        const int32_t c = Wrap(int64_t{left} + i, board.ColCount);
        for (int32_t j = 0; j < pattern.Rows(); ++j) {
            if (!pattern[i][j]) continue;
            const int32_t r = Wrap(int64_t{top} + j, board.RowCount);
            board.Cells[c][r] = true;
            board.Trail[c][r] = false;
        }
    }
}

std::optional<CellRect> TurnedRect(const Board& board, const CellRect& rect, Turn turn) {
    if (turn == Turn::LeftRight || turn == Turn::TopBottom) return rect;
    // A quarter turn makes the height the number of columns, so each side is held against the
    // board's other dimension.
    if (rect.Height > board.ColCount || rect.Width > board.RowCount) return std::nullopt;
    // Integer division rounds towards zero, so the shift back is exactly the shift there negated.
    const int32_t dx = (rect.Width - rect.Height) / 2;
    // A 5 by 2 rectangle at (10, 10) has shifts 1 and -1 and becomes 2 by 5 at (11, 9); turning
    // that back shifts by -1 and 1, to (10, 10) again.
    const int32_t dy = (rect.Height - rect.Width) / 2;
    return CellRect{Wrap(int64_t{rect.Left} + dx, board.ColCount),
                    Wrap(int64_t{rect.Top} + dy, board.RowCount), rect.Height, rect.Width};
}

std::optional<CellRect> TurnRect(Board& board, const CellRect& rect, Turn turn) {
    const std::optional<CellRect> to = TurnedRect(board, rect, turn);
    if (!to) return std::nullopt;
    // Both layers are copied before anything is cleared, because the turned rectangle overlaps the
    // old one and writing in place would destroy cells not yet read.
    const TBoolField cells = CopyRect(board.Cells, rect);
    const TBoolField trail = CopyRect(board.Trail, rect);
    ClearRect(board, rect);
    for (int32_t i = 0; i < rect.Width; ++i) {
        for (int32_t j = 0; j < rect.Height; ++j) {
            int32_t ti = 0, tj = 0;
            Turned(turn, rect.Width, rect.Height, i, j, ti, tj);
            const int32_t c = Wrap(int64_t{to->Left} + ti, board.ColCount);
            const int32_t r = Wrap(int64_t{to->Top} + tj, board.RowCount);
            // Dead cells are written too, so whatever the board held under the turned rectangle
            // outside rect is replaced, unlike in DrawPattern.
            board.Cells[c][r] = cells[i][j];
            board.Trail[c][r] = trail[i][j];
        }
    }
    return to;
}

std::optional<CellRect> LiveBounds(const TBoolField& layer) {
    int32_t left = -1, right = -1, top = layer.Rows(), bottom = -1;
    const int32_t words = layer.WordsPerColumn();
    for (int32_t c = 0; c < layer.Columns(); ++c) {
        const uint64_t* column = layer.ColumnWords(c);
        for (int32_t w = 0; w < words; ++w) {
            if (column[w] == 0) continue;
            if (left < 0) left = c;
            right = c;
            // The lowest set bit of the first non-zero word is the column's topmost live cell: bit
            // 3 of word 1 is row 64 + 3 = 67.
            top = std::min(top, w * 64 + std::countr_zero(column[w]));
            break;
        }
        for (int32_t w = words - 1; w >= 0; --w) {
            if (column[w] == 0) continue;
            // The highest set bit of the last non-zero word is the column's lowest live cell: for
            // bit 10 of word 1, countl_zero gives 53 and the row is 64 + 63 - 53 = 74.
            bottom = std::max(bottom, w * 64 + 63 - std::countl_zero(column[w]));
            break;
        }
    }
    if (left < 0) return std::nullopt;
    return CellRect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace orvane
