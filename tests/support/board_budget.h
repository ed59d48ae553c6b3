// SPDX-License-Identifier: GPL-3.0-or-later
// A memory budget for boards that holds while the object lives, so that a test weighs boards
// against a known figure instead of the machine's available memory.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/board_memory.h"

namespace orvane::testing {

struct ScopedBoardBudget {
    explicit ScopedBoardBudget(int64_t bytes) { SetBoardMemoryBudget(bytes); }
    ~ScopedBoardBudget() { SetBoardMemoryBudget(std::nullopt); }
    ScopedBoardBudget(const ScopedBoardBudget&) = delete;
    ScopedBoardBudget& operator=(const ScopedBoardBudget&) = delete;
};

/// The message the one check gives for growing a board to columns by rows.
inline std::string NoRoomMessage(int64_t columns, int64_t rows) {
    try {
        CheckBoardGrowth(columns, rows, 0, 0);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "<fits>";
}

}  // namespace orvane::testing
