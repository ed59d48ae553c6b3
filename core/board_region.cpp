// SPDX-License-Identifier: GPL-3.0-or-later
// Rectangles of cells on the board (see board_region.h).
#include "board_region.h"

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

namespace orvane {

namespace {

// Coordinates wrapped onto the board, whatever their sign.
int32_t Wrap(int64_t at, int32_t size) {
    // The remainder takes the sign of at: on a board of 10 columns, -1 gives -1, which the next
    // line lifts to 9, while 23 gives 3. size must be positive.
    const int64_t m = at % size;
    return static_cast<int32_t>(m < 0 ? m + size : m);
}

// A run of cells of one column of a rectangle and where it lies on the board: rows from `row` of
// the rectangle's column `column` are rows from `boardRow` of the board's column `boardColumn`.
struct Span {
    int32_t column, row, boardColumn, boardRow, rows;
};

// Calls f for the spans a rectangle of width by height cells from (left, top) makes on a board of
// columns by rows, wrapping at the edges as often as it reaches them.
template <class F>
void ForEachSpan(const CellRect& rect, int32_t columns, int32_t rows, F&& f) {
    if (columns <= 0 || rows <= 0) return;
    for (int32_t i = 0; i < rect.Width; ++i) {
        const int32_t c = Wrap(int64_t{rect.Left} + i, columns);
        for (int32_t j = 0; j < rect.Height;) {
            const int32_t r = Wrap(int64_t{rect.Top} + j, rows);
            const int32_t n = std::min(rect.Height - j, rows - r);
            f(Span{i, j, c, r, n});
            j += n;
        }
    }
}

// The 64 bits of a column's words from bit `at` on; bits before the first and past the last read
// as 0.
uint64_t BitsAt(const uint64_t* words, int32_t count, int64_t at) {
    if (at <= -64) return 0;
    if (at < 0) return count > 0 ? words[0] << (-at) : 0;
    const int64_t w = at >> 6;
    const int shift = static_cast<int>(at & 63);
    const uint64_t low = w < count ? words[w] : 0;
    if (shift == 0) return low;
    const uint64_t high = w + 1 < count ? words[w + 1] : 0;
    return (low >> shift) | (high << (64 - shift));
}

enum class BitOp { Set, Clear, Or, AndNot };

// Applies `count` bits of a column from bit `from` on to the bits of another from bit `to` on, a
// word at a time (Clear reads no source).
void CopyBits(uint64_t* toWords, int32_t toCount, int64_t to, const uint64_t* fromWords,
              int32_t fromCount, int64_t from, int64_t count, BitOp op) {
    if (count <= 0) return;
    const int64_t end = to + count;
    for (int64_t w = to >> 6; w <= (end - 1) >> 6 && w < toCount; ++w) {
        const int64_t lo = std::max(to, w * 64), hi = std::min(end, w * 64 + 64);
        const uint64_t mask = (hi - lo == 64 ? ~uint64_t{0} : ((uint64_t{1} << (hi - lo)) - 1))
                              << (lo - w * 64);
        const uint64_t bits =
            op == BitOp::Clear ? 0 : BitsAt(fromWords, fromCount, from - to + w * 64) & mask;
        uint64_t& word = toWords[w];
        switch (op) {
            case BitOp::Set: word = (word & ~mask) | bits; break;
            case BitOp::Clear: word &= ~mask; break;
            case BitOp::Or: word |= bits; break;
            case BitOp::AndNot: word &= ~bits; break;
        }
    }
}

uint64_t ReverseBits(uint64_t v) {
    v = ((v >> 1) & 0x5555555555555555ULL) | ((v & 0x5555555555555555ULL) << 1);
    v = ((v >> 2) & 0x3333333333333333ULL) | ((v & 0x3333333333333333ULL) << 2);
    v = ((v >> 4) & 0x0F0F0F0F0F0F0F0FULL) | ((v & 0x0F0F0F0F0F0F0F0FULL) << 4);
    v = ((v >> 8) & 0x00FF00FF00FF00FFULL) | ((v & 0x00FF00FF00FF00FFULL) << 8);
    v = ((v >> 16) & 0x0000FFFF0000FFFFULL) | ((v & 0x0000FFFF0000FFFFULL) << 16);
    return (v >> 32) | (v << 32);
}

// Column c of field upside down, into out (the field's words per column).
void ReverseColumn(const TBoolField& field, int32_t c, uint64_t* out) {
    const int32_t words = field.WordsPerColumn();
    const uint64_t* in = field.ColumnWords(c);
    // Reversed whole, the column's rows end at the top of its last word: shifted back by the
    // rows its last word lacks.
    std::vector<uint64_t> reversed(static_cast<size_t>(words));
    for (int32_t w = 0; w < words; ++w)
        reversed[static_cast<size_t>(w)] = ReverseBits(in[words - 1 - w]);
    const int64_t pad = int64_t{words} * 64 - field.Rows();
    for (int32_t w = 0; w < words; ++w)
        out[w] = BitsAt(reversed.data(), words, pad + int64_t{w} * 64);
    if (words > 0) out[words - 1] &= field.LastWordMask();
}

// Transposes a 64 by 64 block of bits: bit j of word i goes to bit i of word j.
void Transpose64(uint64_t a[64]) {
    uint64_t m = 0x00000000FFFFFFFFULL;
    for (int j = 32; j != 0; j >>= 1, m ^= m << j) {
        for (int k = 0; k < 64; k = ((k | j) + 1) & ~j) {
            const uint64_t t = ((a[k] >> j) ^ a[k | j]) & m;
            a[k] ^= t << j;
            a[k | j] ^= t;
        }
    }
}

// The field with columns and rows swapped, 64 by 64 cells at a time.
TBoolField Transposed(const TBoolField& field) {
    TBoolField out(field.Rows(), field.Columns());
    uint64_t block[64];
    for (int32_t c0 = 0; c0 < field.Columns(); c0 += 64) {
        for (int32_t w = 0; w < field.WordsPerColumn(); ++w) {
            for (int32_t k = 0; k < 64; ++k)
                block[k] = c0 + k < field.Columns() ? field.ColumnWords(c0 + k)[w] : 0;
            Transpose64(block);
            for (int32_t k = 0; k < 64 && w * 64 + k < field.Rows(); ++k)
                out.ColumnWords(w * 64 + k)[c0 / 64] = block[k];
        }
    }
    return out;
}

}  // namespace

TBoolField CopyRect(const TBoolField& layer, const CellRect& rect) {
    TBoolField copy(rect.Width, rect.Height);
    ForEachSpan(rect, layer.Columns(), layer.Rows(), [&](const Span& s) {
        CopyBits(copy.ColumnWords(s.column), copy.WordsPerColumn(), s.row,
                 layer.ColumnWords(s.boardColumn), layer.WordsPerColumn(), s.boardRow, s.rows,
                 BitOp::Set);
    });
    return copy;
}

Board CopyBoardRect(const Board& board, const CellRect& rect) {
    Board copy;
    copy.ColCount = rect.Width;
    copy.RowCount = rect.Height;
    copy.Cells = CopyRect(board.Cells, rect);
    copy.Trail = CopyRect(board.Trail, rect);
    copy.States = board.States;
    for (const TBoolField& plane : board.Ages) copy.Ages.push_back(CopyRect(plane, rect));
    return copy;
}

namespace {

// Every layer of the board: the cells, the trail and the dying cells' age planes.
std::vector<TBoolField*> Layers(Board& board) {
    std::vector<TBoolField*> layers{&board.Cells, &board.Trail};
    for (TBoolField& plane : board.Ages) layers.push_back(&plane);
    return layers;
}

}  // namespace

namespace {

void ClearLayers(const std::vector<TBoolField*>& layers, const Board& board, const CellRect& rect) {
    ForEachSpan(rect, board.ColCount, board.RowCount, [&](const Span& s) {
        for (TBoolField* layer : layers)
            CopyBits(layer->ColumnWords(s.boardColumn), layer->WordsPerColumn(), s.boardRow,
                     nullptr, 0, 0, s.rows, BitOp::Clear);
    });
}

}  // namespace

void ClearDying(Board& board, const CellRect& rect) {
    std::vector<TBoolField*> planes;
    for (TBoolField& plane : board.Ages) planes.push_back(&plane);
    ClearLayers(planes, board, rect);
}

void ClearRect(Board& board, const CellRect& rect) { ClearLayers(Layers(board), board, rect); }

void DrawPattern(Board& board, const TBoolField& pattern, int32_t left, int32_t top) {
    const CellRect rect{left, top, pattern.Columns(), pattern.Rows()};
    ForEachSpan(rect, board.ColCount, board.RowCount, [&](const Span& s) {
        const uint64_t* from = pattern.ColumnWords(s.column);
        CopyBits(board.Cells.ColumnWords(s.boardColumn), board.Cells.WordsPerColumn(), s.boardRow,
                 from, pattern.WordsPerColumn(), s.row, s.rows, BitOp::Or);
        CopyBits(board.Trail.ColumnWords(s.boardColumn), board.Trail.WordsPerColumn(), s.boardRow,
                 from, pattern.WordsPerColumn(), s.row, s.rows, BitOp::AndNot);
        for (TBoolField& plane : board.Ages)
            CopyBits(plane.ColumnWords(s.boardColumn), plane.WordsPerColumn(), s.boardRow, from,
                     pattern.WordsPerColumn(), s.row, s.rows, BitOp::AndNot);
    });
}

void DrawPattern(Board& board, const StatePattern& pattern, int32_t left, int32_t top) {
    DrawPattern(board, pattern.cells, left, top);
    if (pattern.ages.empty() || pattern.states > board.States) return;
    // Every dying cell of the pattern: the cells it takes lose what they held, then get its age.
    TBoolField dying = pattern.ages.front();
    for (const TBoolField& plane : pattern.ages)
        for (int32_t c = 0; c < dying.Columns(); ++c) {
            uint64_t* to = dying.ColumnWords(c);
            const uint64_t* from = plane.ColumnWords(c);
            for (int32_t w = 0; w < dying.WordsPerColumn(); ++w) to[w] |= from[w];
        }
    const CellRect rect{left, top, pattern.cells.Columns(), pattern.cells.Rows()};
    ForEachSpan(rect, board.ColCount, board.RowCount, [&](const Span& s) {
        auto apply = [&](TBoolField& layer, const TBoolField& from, BitOp op) {
            CopyBits(layer.ColumnWords(s.boardColumn), layer.WordsPerColumn(), s.boardRow,
                     from.ColumnWords(s.column), from.WordsPerColumn(), s.row, s.rows, op);
        };
        apply(board.Cells, dying, BitOp::AndNot);
        apply(board.Trail, dying, BitOp::AndNot);
        for (size_t i = 0; i < board.Ages.size(); ++i) {
            apply(board.Ages[i], dying, BitOp::AndNot);
            if (i < pattern.ages.size()) apply(board.Ages[i], pattern.ages[i], BitOp::Or);
        }
    });
}

StatePattern TurnedPattern(const StatePattern& pattern, Turn turn) {
    StatePattern turned{TurnedField(pattern.cells, turn), {}, pattern.states};
    for (const TBoolField& plane : pattern.ages) turned.ages.push_back(TurnedField(plane, turn));
    return turned;
}

TBoolField TurnedField(const TBoolField& field, Turn turn) {
    const int32_t columns = field.Columns(), rows = field.Rows();
    switch (turn) {
        case Turn::LeftRight: {
            TBoolField out(columns, rows);
            for (int32_t c = 0; c < columns; ++c)
                std::copy_n(field.ColumnWords(columns - 1 - c), field.WordsPerColumn(),
                            out.ColumnWords(c));
            return out;
        }
        case Turn::TopBottom: {
            TBoolField out(columns, rows);
            for (int32_t c = 0; c < columns; ++c) ReverseColumn(field, c, out.ColumnWords(c));
            return out;
        }
        case Turn::Clockwise:
            // Cell (i, j) goes to (rows - 1 - j, i): the transpose mirrored left to right.
            return TurnedField(Transposed(field), Turn::LeftRight);
        case Turn::Anticlockwise:
            // Cell (i, j) goes to (j, columns - 1 - i): the transpose mirrored top to bottom.
            return TurnedField(Transposed(field), Turn::TopBottom);
    }
    return field;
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
    const std::vector<TBoolField*> layers = Layers(board);
    std::vector<TBoolField> turned;
    for (const TBoolField* layer : layers)
        turned.push_back(TurnedField(CopyRect(*layer, rect), turn));
    ClearRect(board, rect);
    ForEachSpan(*to, board.ColCount, board.RowCount, [&](const Span& s) {
        for (size_t i = 0; i < layers.size(); ++i)
            CopyBits(layers[i]->ColumnWords(s.boardColumn), layers[i]->WordsPerColumn(), s.boardRow,
                     turned[i].ColumnWords(s.column), turned[i].WordsPerColumn(), s.row, s.rows,
                     BitOp::Set);
    });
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
