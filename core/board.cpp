// The board's layers, resizing and Spray (see board.h).
#include "board.h"

#include <unistd.h>

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>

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

namespace {

std::string NoMemoryMessage(int32_t columns, int32_t rows) {
    return "Недостаточно памяти для поля " + std::to_string(columns) + " x " +
           std::to_string(rows) + " ячеек";
}

// Linux hands out address space freely and kills the process when the zeroed pages are touched, so
// two layers larger than the machine's memory are refused before anything is allocated.
bool FitsInMemory(int32_t columns, int32_t rows) {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return true;
    const double layers = 2.0 * static_cast<double>(columns) * static_cast<double>(rows);
    return layers <= static_cast<double>(pages) * static_cast<double>(pageSize);
}

}  // namespace

void ResizeBoard(Board& board, int32_t columns, int32_t rows) {
    if (columns <= 0 || rows <= 0)
        throw std::invalid_argument("Размер поля должен быть положительным: " +
                                    std::to_string(columns) + " x " + std::to_string(rows));
    if (columns == board.ColCount && rows == board.RowCount) return;
    if (!FitsInMemory(columns, rows)) throw std::runtime_error(NoMemoryMessage(columns, rows));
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
