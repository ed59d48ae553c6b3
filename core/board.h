// The board: two layers of one byte per cell, Cells (occupied) and Trail (marked), always of the
// board's column by row size, and the whole-board operations Spray and Clear.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "random.h"

namespace orvane {

/// A column-major grid of bytes (0 or 1) indexed [column][row], column 0 on the left, row 0 at the
/// top. Storage is one contiguous block: column c starts at c * rows.
class TBoolField {
public:
    TBoolField() = default;
    TBoolField(int32_t columns, int32_t rows);

    int32_t Columns() const { return columns_; }
    int32_t Rows() const { return rows_; }

    uint8_t* operator[](int32_t column) { return data_.data() + static_cast<size_t>(column) * rows_; }
    const uint8_t* operator[](int32_t column) const {
        return data_.data() + static_cast<size_t>(column) * rows_;
    }
    uint8_t* Data() { return data_.data(); }
    const uint8_t* Data() const { return data_.data(); }

    /// A copy of this layer at the new size: the overlap keeps its values, everything else is 0.
    /// Throws std::bad_alloc (or std::length_error) when the memory cannot be had; this layer is
    /// untouched either way.
    TBoolField Resized(int32_t columns, int32_t rows) const;
    void Fill(uint8_t value);
    int64_t Count() const;

    bool operator==(const TBoolField&) const = default;

private:
    int32_t columns_ = 0;
    int32_t rows_ = 0;
    std::vector<uint8_t> data_;
};

/// A layer kept at one bit per cell: a 4096 by 4096 board's two layers take 4 MiB instead of 32.
struct PackedLayer {
    std::vector<uint64_t> words;  // cell i of the column-major layer is bit i % 64 of word i / 64

    static PackedLayer Pack(const TBoolField& layer);
    TBoolField Unpack(int32_t columns, int32_t rows) const;
    int64_t Count() const;
    bool operator==(const PackedLayer&) const = default;
};

/// The board's size and both layers, which always share that size.
struct Board {
    int32_t ColCount = 0;
    int32_t RowCount = 0;
    TBoolField Cells;
    TBoolField Trail;

    bool Contains(int64_t column, int64_t row) const {
        return column >= 0 && row >= 0 && column < ColCount && row < RowCount;
    }
};

/// Brings both layers to columns by rows, keeping the overlap. Either both layers and the size
/// change, or (when a count is not positive, the board would grow beyond the memory boards may
/// take now (CheckBoardGrowth), or memory runs out) nothing does and an error with a clear message
/// is thrown.
void ResizeBoard(Board& board, int32_t columns, int32_t rows);

/// One draw per cell, column by column, row by row: occupied when the draw is at least 0.5.
void Spray(Board& board, RandomGenerator& random);

}  // namespace orvane
