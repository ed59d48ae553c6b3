// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for a pattern taken from text, as Paste reads it: a pattern read is the
// bounding box of its live and dying cells exactly (such a cell in its first and last column and
// row) and within the limits; a refusal is never an internal fault.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "core/board_memory.h"
#include "files/pattern_text.h"

namespace {

// Whether the cell is live or dying.
bool Held(const orvane::StatePattern& pattern, int32_t c, int32_t r) {
    if (pattern.cells[c][r]) return true;
    for (const orvane::TBoolField& plane : pattern.ages)
        if (plane[c][r]) return true;
    return false;
}

bool ColumnLives(const orvane::StatePattern& pattern, int32_t c) {
    for (int32_t r = 0; r < pattern.cells.Rows(); ++r)
        if (Held(pattern, c, r)) return true;
    return false;
}

bool RowLives(const orvane::StatePattern& pattern, int32_t r) {
    for (int32_t c = 0; c < pattern.cells.Columns(); ++c)
        if (Held(pattern, c, r)) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    orvane::SetBoardMemoryBudget(orvane::BoardBytes(1024, 1024));
    const orvane::PatternTextLimits limits{64, 48};
    orvane::TextPattern pattern;
    try {
        pattern = orvane::ReadPatternText(text, limits);
    } catch (const std::logic_error&) {
        std::abort();
    } catch (const std::exception&) {
        return 0;
    }
    const orvane::TBoolField& cells = pattern.cells;
    if (cells.Columns() < 1 || cells.Rows() < 1 || cells.Columns() > limits.columns ||
        cells.Rows() > limits.rows || !ColumnLives(pattern, 0) ||
        !ColumnLives(pattern, cells.Columns() - 1) || !RowLives(pattern, 0) ||
        !RowLives(pattern, cells.Rows() - 1))
        std::abort();
    return 0;
}
