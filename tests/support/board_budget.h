// SPDX-License-Identifier: GPL-3.0-or-later
// A memory budget for boards that holds while the object lives, so that a test weighs boards
// against a known figure instead of the machine's available memory.
#pragma once

#include <cstdint>
#include <optional>

#include "core/board_memory.h"
#include "support/message_text.h"

namespace orvane::testing {

struct ScopedBoardBudget {
    explicit ScopedBoardBudget(int64_t bytes) { SetBoardMemoryBudget(bytes); }
    ~ScopedBoardBudget() { SetBoardMemoryBudget(std::nullopt); }
    ScopedBoardBudget(const ScopedBoardBudget&) = delete;
    ScopedBoardBudget& operator=(const ScopedBoardBudget&) = delete;
};

/// The message the one check gives for growing a board to columns by rows.
inline Message NoRoomMessage(int64_t columns, int64_t rows) {
    return ThrownMessage([&] { CheckBoardGrowth(columns, rows, 0, 0); });
}

}  // namespace orvane::testing
