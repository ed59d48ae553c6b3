// SPDX-License-Identifier: GPL-3.0-or-later
// The board's layers, resizing and Spray (see board.h).
#include "board.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "board_memory.h"
#include "core/message.h"

namespace orvane {

// Widening rows to 64 bits keeps the round-up from overflowing near the int32_t maximum; 100 rows
// take (100 + 63) / 64 = 2 words per column. The counts are not checked here: ResizeBoard rejects
// those that are not positive before it builds a layer.
TBoolField::TBoolField(int32_t columns, int32_t rows)
    : columns_(columns), rows_(rows), words_(static_cast<int32_t>((int64_t{rows} + 63) / 64)),
      data_(static_cast<size_t>(columns) * static_cast<size_t>(words_), 0) {}

TBoolField TBoolField::Resized(int32_t columns, int32_t rows) const {
    TBoolField out(columns, rows);
    const int32_t keepColumns = std::min(columns, columns_);
    const int32_t keepRows = std::min(rows, rows_);
    const int32_t fullWords = keepRows / 64;
    // For 100 kept rows, one full word is copied whole and the mask covers the low 36 bits of the
    // next. Zero means that the kept rows end on a word boundary.
    const uint64_t tailMask = keepRows % 64 == 0 ? 0 : (uint64_t{1} << (keepRows % 64)) - 1;
    for (int32_t c = 0; c < keepColumns; ++c) {
        const uint64_t* from = ColumnWords(c);
        uint64_t* to = out.ColumnWords(c);
        std::copy_n(from, fullWords, to);
        // When rows are dropped, the old word may still hold cells below the new last row;
        // unmasked, they would break the zero-padding rule and be counted by Count. The test also
        // keeps from[fullWords] from reaching past the column when no partial word exists.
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

int AgePlaneCount(int states) {
    if (states <= 2) return 0;
    int planes = 0;
    for (unsigned largest = static_cast<unsigned>(states - 2); largest; largest >>= 1) ++planes;
    return planes;
}

int CellState(const Board& board, int32_t column, int32_t row) {
    if (board.Cells[column][row]) return 1;
    int age = 0;
    for (size_t i = 0; i < board.Ages.size(); ++i) age |= int{board.Ages[i][column][row]} << i;
    return age == 0 ? 0 : age + 1;
}

void SetCellState(Board& board, int32_t column, int32_t row, int state) {
    board.Cells[column][row] = state == 1;
    const int age = state >= 2 ? state - 1 : 0;
    for (size_t i = 0; i < board.Ages.size(); ++i) board.Ages[i][column][row] = (age >> i) & 1;
}

bool HasDyingCells(const Board& board) {
    for (const TBoolField& plane : board.Ages)
        if (plane.Count() != 0) return true;
    return false;
}

namespace {

// The ages up to `largest` of word k of the planes, bit by bit: compared from the highest bit down,
// a cell is within when it is below at some bit with the bits above equal, or equal at every bit.
uint64_t AgesWithin(const std::vector<TBoolField>& planes, size_t k, unsigned largest) {
    uint64_t equal = ~uint64_t{0}, below = 0;
    for (size_t i = planes.size(); i-- > 0;) {
        const uint64_t age = planes[i].ColumnWords(0)[k];
        const uint64_t bound = (largest >> i) & 1 ? ~uint64_t{0} : 0;
        below |= equal & ~age & bound;
        equal &= ~(age ^ bound);
    }
    return below | equal;
}

}  // namespace

void SetBoardStates(Board& board, int states) {
    states = std::max(states, 2);
    const size_t planes = static_cast<size_t>(AgePlaneCount(states));
    if (states == board.States && planes == board.Ages.size()) return;
    CheckBoardGrowth(board.ColCount, board.RowCount, board.ColCount, board.RowCount,
                     static_cast<int64_t>(planes), static_cast<int64_t>(board.Ages.size()));
    std::vector<TBoolField> ages;
    try {
        ages.reserve(planes);
        for (size_t i = 0; i < planes; ++i) {
            ages.emplace_back(board.ColCount, board.RowCount);
            if (i < board.Ages.size()) ages[i] = board.Ages[i];
        }
    } catch (const std::bad_alloc&) {
        throw MessageError(Message(MessageKey::BoardNoMemory, {board.ColCount, board.RowCount}));
    }
    if (!ages.empty()) {
        const size_t words = ages[0].Bytes() / sizeof(uint64_t);
        const unsigned largest = static_cast<unsigned>(states - 2);
        for (size_t k = 0; k < words; ++k) {
            const uint64_t kept = AgesWithin(board.Ages, k, largest);
            for (TBoolField& plane : ages) plane.ColumnWords(0)[k] &= kept;
        }
    }
    board.Ages = std::move(ages);
    board.States = states;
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
    const auto planes = static_cast<int64_t>(board.Ages.size());
    CheckBoardGrowth(columns, rows, board.ColCount, board.RowCount, planes, planes);
    // All new layers are made before any replaces an old one, so a failure changes nothing.
    try {
        TBoolField cells = board.Cells.Resized(columns, rows);
        TBoolField trail = board.Trail.Resized(columns, rows);
        std::vector<TBoolField> ages;
        ages.reserve(board.Ages.size());
        for (const TBoolField& plane : board.Ages) ages.push_back(plane.Resized(columns, rows));
        board.Cells = std::move(cells);
        board.Trail = std::move(trail);
        board.Ages = std::move(ages);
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
    for (TBoolField& plane : board.Ages) plane.Fill(false);
}

}  // namespace orvane
