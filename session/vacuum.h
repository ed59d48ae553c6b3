// SPDX-License-Identifier: GPL-3.0-or-later
// The vacuum: after a step, every cell whose eight neighbours are all empty may seed its four
// diagonal neighbours, with the chance 0.5 / (columns * rows), one draw of the shared generator per
// such cell, column by column and row by row, the cells seeded so far counting as occupied. Only
// live cells occupy: a dying cell is empty to the vacuum, as it is to the rule's neighbour counts,
// and a seeded cell is live, whatever state it was in.
#pragma once

#include <cstdint>
#include <vector>

#include "core/board.h"
#include "core/random.h"
#include "fields/workers.h"

namespace orvane {

/// The vacuum cell by cell, as the rule reads; the reference for the fast one.
void VacuumPlain(Board& board, RandomGenerator& random, int32_t& births);

/// The same seeds, draws and births, a word of 64 rows at a time: the cells with an empty
/// neighbourhood are found word by word, every column at once on the workers, and only they are
/// visited, their draws shared among the workers too on large boards.
class FastVacuum {
public:
    explicit FastVacuum(int threads = DefaultThreads()) : workers_(threads) {}

    void Run(Board& board, RandomGenerator& random, int32_t& births);

private:
    /// The first cell still to visit.
    struct Position {
        int32_t column, row;
    };
    /// Where a walk planted its seed, if it did.
    struct Seed {
        bool planted;
        int32_t column, row;
    };

    // Column c's rows with an empty neighbourhood into empty_.
    void FindEmpty(const TBoolField& cells, int32_t c);
    // The candidates of columns [from.column, end), from.row on in the first.
    int64_t Candidates(int32_t words, Position from, int32_t end) const;
    // Draws for the candidates of columns [from.column, end) in order, up to the first seed.
    Seed Walk(RandomGenerator& random, uint64_t chance, int32_t words, Position from,
              int32_t end) const;

    Workers workers_;
    // Each column's rows with an empty neighbourhood, as of the last seed before the column.
    std::vector<uint64_t> empty_;
    // Per chunk of columns: its draws from where the walk stands, its generator and what its walk
    // found.
    std::vector<int64_t> draws_;
    std::vector<RandomGenerator> generators_;
    std::vector<Seed> seeds_;
};

}  // namespace orvane
