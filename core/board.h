// SPDX-License-Identifier: GPL-3.0-or-later
// The board: two layers of one bit per cell, Cells (occupied) and Trail (marked), always of the
// board's column by row size, the planes of the dying cells' states under a Life rule of more than
// two states, and the whole-board operation Spray.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "random.h"

namespace orvane {

/// A column-major grid of cells indexed [column][row], column 0 on the left, row 0 at the top,
/// kept at one bit per cell: column c is WordsPerColumn() words from word c * WordsPerColumn(),
/// row r in bit r % 64 of its word r / 64. The bits past the last row of a column's last word are
/// always 0, so that counting and comparing words counts and compares cells. The rules step the
/// words themselves; everyone else reads and writes cells through layer[column][row].
class TBoolField {
public:
    /// One cell, read as a bool and written with a bool.
    class CellRef {
    public:
        operator bool() const { return (*word_ >> bit_) & 1; }
        CellRef& operator=(bool value) {
            *word_ = (*word_ & ~(uint64_t{1} << bit_)) | (uint64_t{value} << bit_);
            return *this;
        }
        CellRef& operator=(const CellRef& other) { return *this = static_cast<bool>(other); }

    private:
        friend class TBoolField;
        CellRef(uint64_t* word, int bit) : word_(word), bit_(bit) {}
        uint64_t* word_;
        int bit_;
    };
    class Column {
    public:
        CellRef operator[](int32_t row) const { return {words_ + row / 64, row % 64}; }

    private:
        friend class TBoolField;
        explicit Column(uint64_t* words) : words_(words) {}
        uint64_t* words_;
    };
    class ConstColumn {
    public:
        bool operator[](int32_t row) const { return (words_[row / 64] >> (row % 64)) & 1; }

    private:
        friend class TBoolField;
        explicit ConstColumn(const uint64_t* words) : words_(words) {}
        const uint64_t* words_;
    };

    TBoolField() = default;
    TBoolField(int32_t columns, int32_t rows);

    int32_t Columns() const { return columns_; }
    int32_t Rows() const { return rows_; }
    int32_t WordsPerColumn() const { return words_; }

    Column operator[](int32_t column) { return Column(ColumnWords(column)); }
    ConstColumn operator[](int32_t column) const { return ConstColumn(ColumnWords(column)); }
    uint64_t* ColumnWords(int32_t column) { return data_.data() + Offset(column); }
    const uint64_t* ColumnWords(int32_t column) const { return data_.data() + Offset(column); }

    /// A copy of this layer at the new size: the overlap keeps its values, everything else is 0.
    /// Throws std::bad_alloc (or std::length_error) when the memory cannot be had; this layer is
    /// untouched either way.
    TBoolField Resized(int32_t columns, int32_t rows) const;
    void Fill(bool value);
    int64_t Count() const;
    /// The bytes the cells take.
    size_t Bytes() const { return data_.size() * sizeof(uint64_t); }
    /// The mask of the rows a column's last word holds.
    uint64_t LastWordMask() const {
        return rows_ % 64 == 0 ? ~uint64_t{0} : (uint64_t{1} << (rows_ % 64)) - 1;
    }

    bool operator==(const TBoolField&) const = default;

private:
    size_t Offset(int32_t column) const {
        return static_cast<size_t>(column) * static_cast<size_t>(words_);
    }

    int32_t columns_ = 0;
    int32_t rows_ = 0;
    int32_t words_ = 0;
    std::vector<uint64_t> data_;
};

/// The planes a board needs for cells of `states` states: the bits of the largest age, states - 2
/// (none for two states or fewer).
int AgePlaneCount(int states);

/// The board's size and both layers, which always share that size.
///
/// Under a rule of more than two states (Generations) a cell is empty (state 0), live (state 1,
/// the one state that Cells holds and the neighbours count) or dying (states 2 to States - 1). The
/// dying states are kept bit-sliced beside Cells: plane i of Ages holds bit i of a dying cell's
/// age, its state - 1, and is 0 for empty and live cells, so that a cell is dying where any plane
/// has it. Two-state boards have no planes, and everything that reads only Cells sees them as
/// before.
struct Board {
    int32_t ColCount = 0;
    int32_t RowCount = 0;
    TBoolField Cells;
    TBoolField Trail;
    /// The count of states the cells take (2 unless a rule of more has set it) and the planes of
    /// their ages, AgePlaneCount(States) of them, each of the layers' size.
    int32_t States = 2;
    std::vector<TBoolField> Ages;

    bool Contains(int64_t column, int64_t row) const {
        return column >= 0 && row >= 0 && column < ColCount && row < RowCount;
    }
    bool operator==(const Board&) const = default;
};

/// A cell's state: 0 empty, 1 live, 2 and above dying.
int CellState(const Board& board, int32_t column, int32_t row);
/// Sets a cell's state (0 to States - 1).
void SetCellState(Board& board, int32_t column, int32_t row, int state);
/// Whether any cell is dying.
bool HasDyingCells(const Board& board);

/// Makes the board's cells take `states` states (2 or fewer: two): the age planes are made or
/// dropped to fit, a dying cell keeps its state while it is below `states` and empties otherwise;
/// live and empty cells stay. The planes the board gains are weighed first (CheckBoardGrowth);
/// either everything changes or nothing does.
void SetBoardStates(Board& board, int states);

/// Brings both layers to columns by rows, keeping the overlap. Either both layers and the size
/// change, or (when a count is not positive, the board would grow beyond the memory boards may
/// take now (CheckBoardGrowth), or memory runs out) nothing does and an error with a clear message
/// is thrown.
void ResizeBoard(Board& board, int32_t columns, int32_t rows);

/// One draw per cell, column by column, row by row: occupied when the draw is at least 0.5. Every
/// cell is overwritten, so no cell stays dying.
void Spray(Board& board, RandomGenerator& random);

}  // namespace orvane
