// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a Life or Gravity board has come back to a state it had some steps before, found by
// Brent's method: one saved copy of the Cells layer (and, under a rule of more than two states, of
// the dying cells' ages), taken anew whenever the steps since saving reach a window that doubles
// each time (1, 2, 4, ...), and compared with the board after every step whose population is the
// saved one's. Once the board equals the copy, the steps since saving are its period: the rules
// read nothing but those layers, so every later step repeats the step one period earlier. The
// layers themselves are compared, never a digest of them; the live cells can repeat while the
// dying ones have not yet, so a period needs every state the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/board.h"

namespace orvane {

/// Whether the first `words` words of a and b are equal. They are compared 64 words (512 bytes) at
/// a time, from block `hint` on round to it again; a block that differs ends the comparison and
/// becomes the hint. Two boards a step apart that are not equal mostly differ where they differed
/// the step before, so a board that never repeats costs one block a step, not a whole layer.
bool SameCells(const uint64_t* a, const uint64_t* b, size_t words, size_t& hint);

class RepeatWatch {
public:
    /// After a step of a rule that reads only the Cells layer (Life, Gravity), with the step's
    /// number and the population it reported. A number not past the saved copy's (the counter
    /// wrapped) starts the watch afresh. A copy that would not fit in the memory boards may take
    /// now (BoardMemoryBudget), or whose allocation fails, leaves the board unwatched until Forget.
    void Observe(const Board& board, int64_t stepNo, int32_t population);
    /// The board's period once it has repeated, otherwise 0. It holds until Forget, whatever the
    /// step numbers do meanwhile.
    int64_t Period() const { return period_; }
    /// The board has changed other than by a step of its rule, or a step used anything besides
    /// the Cells layer: everything seen so far is dropped, the copy's memory with it.
    void Forget();

private:
    /// Takes the copy; false when the board is left unwatched.
    bool Save(const Board& board, int64_t stepNo, int32_t population);
    /// Whether the board's layers are the copy's.
    bool SameBoard(const Board& board);

    std::vector<uint64_t> saved_;
    bool hasSaved_ = false;
    int64_t savedStep_ = 0;
    int32_t savedPopulation_ = 0;
    int64_t window_ = 1;
    int64_t period_ = 0;
    bool unwatched_ = false;
    size_t hint_ = 0;
};

}  // namespace orvane
