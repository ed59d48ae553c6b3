// The line and character reader and the board growth limit (see file_text.h).
#include "file_text.h"

#include <algorithm>
#include <stdexcept>

#include "core/numtext.h"

namespace orvane {

void CheckBoardGrowth(int64_t columns, int64_t rows, int64_t currentColumns, int64_t currentRows,
                      const ReadLimits& limits) {
    const int64_t newColumns = std::max(columns, currentColumns);
    const int64_t newRows = std::max(rows, currentRows);
    if (newColumns == currentColumns && newRows == currentRows) return;
    if (newColumns <= 0 || newRows <= 0) return;  // ResizeBoard refuses these itself
    // Compared by division so that no product can overflow.
    if (newColumns > limits.maxBoardCells / newRows)
        throw std::runtime_error("Поле " + IntToStr(newColumns) + " x " + IntToStr(newRows) +
                                 " слишком велико: допускается не больше " +
                                 IntToStr(limits.maxBoardCells) + " ячеек");
}

bool TextReader::ReadLine(std::string_view& line) {
    if (AtEnd()) {
        line = {};
        return false;
    }
    const size_t end = bytes_.find('\n', pos_);
    if (end == std::string_view::npos) {
        line = bytes_.substr(pos_);
        pos_ = bytes_.size();
        return true;
    }
    line = bytes_.substr(pos_, end - pos_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos_ = end + 1;
    ++line_;
    return true;
}

void TextReader::SkipLine() {
    const size_t end = bytes_.find('\n', pos_);
    if (end == std::string_view::npos) {
        pos_ = bytes_.size();
        return;
    }
    pos_ = end + 1;
    ++line_;
}

}  // namespace orvane
