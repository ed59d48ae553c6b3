// SPDX-License-Identifier: GPL-3.0-or-later
// Boards for tests written as rows of text: '1', '*' or 'o' for a set cell, anything else for a
// clear one.
#pragma once

#include <string>
#include <vector>

#include "core/board.h"

namespace orvane::testing {

inline Board BoardFromRows(const std::vector<std::string>& rows) {
    Board board;
    ResizeBoard(board, static_cast<int32_t>(rows.at(0).size()), static_cast<int32_t>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            board.Cells[static_cast<int32_t>(c)][static_cast<int32_t>(r)] =
                rows[r][c] == '1' || rows[r][c] == '*' || rows[r][c] == 'o';
    return board;
}

/// The Cells layer alone of such rows.
inline TBoolField LayerFromRows(const std::vector<std::string>& rows) {
    return BoardFromRows(rows).Cells;
}

inline std::vector<std::string> RowsOf(const TBoolField& layer) {
    std::vector<std::string> rows(static_cast<size_t>(layer.Rows()));
    for (int32_t r = 0; r < layer.Rows(); ++r)
        for (int32_t c = 0; c < layer.Columns(); ++c) rows[r] += layer[c][r] ? '1' : '0';
    return rows;
}

}  // namespace orvane::testing
