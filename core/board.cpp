// The board's layers, resizing and Spray (see board.h).
#include "board.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>

#include "board_memory.h"

namespace orvane {

TBoolField::TBoolField(int32_t columns, int32_t rows)
    : columns_(columns), rows_(rows),
      data_(static_cast<size_t>(columns) * static_cast<size_t>(rows), 0) {}

TBoolField TBoolField::Resized(int32_t columns, int32_t rows) const {
    TBoolField out(columns, rows);
    const int32_t keepColumns = std::min(columns, columns_);
    const size_t keepRows = static_cast<size_t>(std::min(rows, rows_));
    for (int32_t c = 0; c < keepColumns; ++c)
        std::copy_n((*this)[c], keepRows, out[c]);
    return out;
}

void TBoolField::Fill(uint8_t value) { std::fill(data_.begin(), data_.end(), value); }

int64_t TBoolField::Count() const {
    return std::count_if(data_.begin(), data_.end(), [](uint8_t v) { return v != 0; });
}

PackedLayer PackedLayer::Pack(const TBoolField& layer) {
    const size_t n = static_cast<size_t>(layer.Columns()) * static_cast<size_t>(layer.Rows());
    PackedLayer packed;
    packed.words.assign((n + 63) / 64, 0);
    const uint8_t* cells = layer.Data();
    for (size_t i = 0; i < n; ++i)
        if (cells[i]) packed.words[i / 64] |= uint64_t{1} << (i % 64);
    return packed;
}

TBoolField PackedLayer::Unpack(int32_t columns, int32_t rows) const {
    TBoolField layer(columns, rows);
    const size_t n = static_cast<size_t>(columns) * static_cast<size_t>(rows);
    uint8_t* cells = layer.Data();
    for (size_t i = 0; i < n; ++i) cells[i] = (words[i / 64] >> (i % 64)) & 1;
    return layer;
}

int64_t PackedLayer::Count() const {
    int64_t count = 0;
    for (uint64_t w : words) count += __builtin_popcountll(w);
    return count;
}

namespace {

std::string NoMemoryMessage(int32_t columns, int32_t rows) {
    return "Недостаточно памяти для поля " + std::to_string(columns) + " x " +
           std::to_string(rows) + " ячеек";
}

}  // namespace

void ResizeBoard(Board& board, int32_t columns, int32_t rows) {
    if (columns <= 0 || rows <= 0)
        throw std::invalid_argument("Размер поля должен быть положительным: " +
                                    std::to_string(columns) + " x " + std::to_string(rows));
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
        throw std::runtime_error(NoMemoryMessage(columns, rows));
    } catch (const std::length_error&) {
        throw std::runtime_error(NoMemoryMessage(columns, rows));
    }
    board.ColCount = columns;
    board.RowCount = rows;
}

void Spray(Board& board, RandomGenerator& random) {
    for (int32_t c = 0; c < board.ColCount; ++c) {
        uint8_t* column = board.Cells[c];
        for (int32_t r = 0; r < board.RowCount; ++r) column[r] = random.NextReal() >= 0.5 ? 1 : 0;
    }
}

}  // namespace orvane
