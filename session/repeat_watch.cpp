// SPDX-License-Identifier: GPL-3.0-or-later
// Brent's method over the Cells layer (see repeat_watch.h).
#include "repeat_watch.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/board_memory.h"

namespace orvane {

namespace {
// Finds a board's period by comparing it with one saved copy of its Cells layer. Observe compares
// only when the populations match, and SameCells stops at the first unequal block, remembered in
// hint_ for the next call. Once a period is found or a copy cannot be held, Observe does nothing
// until Forget.
constexpr size_t kBlockWords = 64;
}  // namespace

bool SameCells(const uint64_t* a, const uint64_t* b, size_t words, size_t& hint) {
    const size_t blocks = (words + kBlockWords - 1) / kBlockWords;
    // A hint left from a larger layer could lie past the end, where words - first would wrap
    // around.
    if (hint >= blocks) hint = 0;
    size_t block = hint;
    for (size_t i = 0; i < blocks; ++i) {
        const size_t first = block * kBlockWords;
        // The last block may be short: 130 words make 3 blocks, the last holding 2.
        const size_t count = std::min(kBlockWords, words - first);
        if (std::memcmp(a + first, b + first, count * sizeof(uint64_t)) != 0) {
            hint = block;
            return false;
        }
        block = block + 1 == blocks ? 0 : block + 1;
    }
    return true;
}

void RepeatWatch::Observe(const Board& board, int64_t stepNo, int32_t population) {
    if (unwatched_ || period_ != 0) return;
    const TBoolField& cells = board.Cells;
    if (!hasSaved_ || stepNo <= savedStep_) {
        window_ = 1;
        Save(cells, stepNo, population);
        return;
    }
    const int64_t since = stepNo - savedStep_;
    if (population == savedPopulation_ &&
        SameCells(saved_.data(), cells.ColumnWords(0), saved_.size(), hint_)) {
        period_ = since;
        // The period is all that is needed from now on.
        std::vector<uint64_t>().swap(saved_);
        hasSaved_ = false;
        return;
    }
    // From a first copy at step 10, with every step observed, new copies come at 11, 13 and 17. A
    // board of period 3 matches the copy of 13 at step 16, before the next is due.
    if (since >= window_ && Save(cells, stepNo, population)) window_ *= 2;
}

bool RepeatWatch::Save(const TBoolField& cells, int64_t stepNo, int32_t population) {
    const size_t words = cells.Bytes() / sizeof(uint64_t);
    const uint64_t* from = cells.ColumnWords(0);
    if (saved_.size() != words) {
        // Swapping frees the old copy, which clear would not, before the budget is asked and the
        // new one allocated.
        std::vector<uint64_t>().swap(saved_);
        hasSaved_ = false;
        if (static_cast<int64_t>(cells.Bytes()) > BoardMemoryBudget()) {
            unwatched_ = true;
            return false;
        }
        try {
            saved_.assign(from, from + words);
        } catch (const std::bad_alloc&) {
            unwatched_ = true;
            return false;
        }
    } else {
        std::copy(from, from + words, saved_.begin());
    }
    hasSaved_ = true;
    savedStep_ = stepNo;
    savedPopulation_ = population;
    return true;
}

void RepeatWatch::Forget() { *this = RepeatWatch(); }

}  // namespace orvane
