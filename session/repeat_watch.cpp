// SPDX-License-Identifier: GPL-3.0-or-later
// Brent's method over the Cells layer and the dying cells' ages (see repeat_watch.h).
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
    if (!hasSaved_ || stepNo <= savedStep_) {
        window_ = 1;
        Save(board, stepNo, population);
        return;
    }
    const int64_t since = stepNo - savedStep_;
    if (population == savedPopulation_ && SameBoard(board)) {
        period_ = since;
        // The period is all that is needed from now on.
        std::vector<uint64_t>().swap(saved_);
        hasSaved_ = false;
        return;
    }
    if (since >= window_ && Save(board, stepNo, population)) window_ *= 2;
}

bool RepeatWatch::SameBoard(const Board& board) {
    const size_t words = board.Cells.Bytes() / sizeof(uint64_t);
    if (saved_.size() != words * (1 + board.Ages.size())) return false;
    if (!SameCells(saved_.data(), board.Cells.ColumnWords(0), words, hint_)) return false;
    // The live cells are the same: the ages are compared only now, rarely, and whole.
    for (size_t i = 0; i < board.Ages.size(); ++i)
        if (std::memcmp(saved_.data() + (i + 1) * words, board.Ages[i].ColumnWords(0),
                        words * sizeof(uint64_t)) != 0)
            return false;
    return true;
}

bool RepeatWatch::Save(const Board& board, int64_t stepNo, int32_t population) {
    const size_t layer = board.Cells.Bytes() / sizeof(uint64_t);
    const size_t words = layer * (1 + board.Ages.size());
    if (saved_.size() != words) {
        std::vector<uint64_t>().swap(saved_);
        hasSaved_ = false;
        if (static_cast<int64_t>(words * sizeof(uint64_t)) > BoardMemoryBudget()) {
            unwatched_ = true;
            return false;
        }
        try {
            saved_.resize(words);
        } catch (const std::bad_alloc&) {
            unwatched_ = true;
            return false;
        }
    }
    const uint64_t* cells = board.Cells.ColumnWords(0);
    std::copy(cells, cells + layer, saved_.begin());
    for (size_t i = 0; i < board.Ages.size(); ++i) {
        const uint64_t* ages = board.Ages[i].ColumnWords(0);
        std::copy(ages, ages + layer,
                  saved_.begin() + static_cast<std::ptrdiff_t>((i + 1) * layer));
    }
    hasSaved_ = true;
    savedStep_ = stepNo;
    savedPopulation_ = population;
    return true;
}

void RepeatWatch::Forget() { *this = RepeatWatch(); }

}  // namespace orvane
