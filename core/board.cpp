// SPDX-License-Identifier: GPL-3.0-or-later
// The board's layers, resizing and Spray (see board.h).
#include "board.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "board_memory.h"
#include "core/message.h"

namespace orvane {

TBoolField::TBoolField(int32_t columns, int32_t rows)
    : columns_(columns), rows_(rows), words_(static_cast<int32_t>((int64_t{rows} + 63) / 64)),
      data_(static_cast<size_t>(columns) * static_cast<size_t>(words_), 0) {}

TBoolField TBoolField::Resized(int32_t columns, int32_t rows) const {
    TBoolField out(columns, rows);
    const int32_t keepColumns = std::min(columns, columns_);
    const int32_t keepRows = std::min(rows, rows_);
    const int32_t fullWords = keepRows / 64;
    const uint64_t tailMask = keepRows % 64 == 0 ? 0 : (uint64_t{1} << (keepRows % 64)) - 1;
    for (int32_t c = 0; c < keepColumns; ++c) {
        const uint64_t* from = ColumnWords(c);
        uint64_t* to = out.ColumnWords(c);
        std::copy_n(from, fullWords, to);
        if (tailMask) to[fullWords] = from[fullWords] & tailMask;
    }
    return out;
}

void TBoolField::Fill(bool value) {
    if (!value) {
        std::fill(data_.begin(), data_.end(), 0);
        return;
    }
    const uint64_t last = LastWordMask();
    for (int32_t c = 0; c < columns_; ++c) {
        uint64_t* column = ColumnWords(c);
        std::fill_n(column, words_, ~uint64_t{0});
        column[words_ - 1] = last;
    }
}

int64_t TBoolField::Count() const {
    int64_t count = 0;
    for (uint64_t w : data_) count += __builtin_popcountll(w);
    return count;
}

namespace {

Message NoMemoryMessage(int32_t columns, int32_t rows) {
    return Message(MessageKey::BoardNoMemory, {columns, rows});
}

}  // namespace

void ResizeBoard(Board& board, int32_t columns, int32_t rows) {
    if (columns <= 0 || rows <= 0)
        throw MessageException<std::invalid_argument>(Message(MessageKey::BoardSizeNotPositive,
                                                              {columns, rows}));
    if (columns == board.ColCount && rows == board.RowCount) return;
    // Linux hands out address space freely and kills the process when the zeroed pages are
    // touched, so the memory is weighed before anything is allocated.
    CheckBoardGrowth(columns, rows, board.ColCount, board.RowCount);
    // Both new layers are made before either replaces the old one, so a failure changes nothing.
    try {
        TBoolField cells = board.Cells.Resized(columns, rows);
        TBoolField trail = board.Trail.Resized(columns, rows);
        board.Cells = std::move(cells);
        board.Trail = std::move(trail);
    } catch (const std::bad_alloc&) {
        throw MessageError(NoMemoryMessage(columns, rows));
    } catch (const std::length_error&) {
        throw MessageError(NoMemoryMessage(columns, rows));
    }
    board.ColCount = columns;
    board.RowCount = rows;
}

void Spray(Board& board, RandomGenerator& random) {
    const int32_t words = board.Cells.WordsPerColumn();
    for (int32_t c = 0; c < board.ColCount; ++c) {
        uint64_t* column = board.Cells.ColumnWords(c);
        for (int32_t w = 0; w < words; ++w) {
            const int32_t bits = std::min(64, board.RowCount - 64 * w);
            uint64_t word = 0;
            for (int32_t b = 0; b < bits; ++b) word |= uint64_t{random.NextReal() >= 0.5} << b;
            column[w] = word;
        }
    }
}

}  // namespace orvane
