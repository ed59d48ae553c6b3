// SPDX-License-Identifier: GPL-3.0-or-later
// The vacuum, plain and fast (see vacuum.h).
//
// The fast vacuum finds the rows with an empty neighbourhood of every column first, on the workers,
// and then walks them in the plain order, one draw each. Seeds are rare (one in two vacuums on
// average, the chance being 0.5 over the cells), so the walk is cut into chunks of columns, each
// chunk's generator jumped to where the draws before it leave the shared one
// (RandomGenerator::Jump): the chunks walk side by side, each up to its first seed. The board's
// next seed is the earliest chunk's; it is planted, the neighbourhoods it fills that are still to
// be walked are found afresh, and the walk goes on from the cell after it. Where the draws are too
// few to repay the jumps, one walk takes them all.
#include "vacuum.h"

#include <bit>

#include "fields/cell_kernels.h"
#include "fields/life.h"

namespace orvane {

namespace {

// Chunks of at least this many words of the board, about kItemsPerThread a thread; a walk shared
// among chunks has at least kLeastChunkDraws draws a chunk on average, so that its jump (some tens
// of microseconds) is a small part of its walk.
constexpr int64_t kChunkWords = 4096;
constexpr int64_t kLeastChunkDraws = int64_t{1} << 15;

double Chance(const Board& board) {
    return 0.5 / (static_cast<double>(board.ColCount) * static_cast<double>(board.RowCount));
}

void AddFour(int32_t& births) { births = static_cast<int32_t>(static_cast<uint32_t>(births) + 4u); }

// Rows from `row` on of a word's 64.
uint64_t RowsFrom(int32_t word, int32_t row) {
    const int32_t first = row - 64 * word;
    return first <= 0 ? ~uint64_t{0} : first >= 64 ? 0 : ~uint64_t{0} << first;
}

}  // namespace

void VacuumPlain(Board& board, RandomGenerator& random, int32_t& births) {
    const int32_t columns = board.ColCount;
    const int32_t rows = board.RowCount;
    const double chance = Chance(board);
    TBoolField& cells = board.Cells;
    for (int32_t c = 0; c < columns; ++c) {
        for (int32_t r = 0; r < rows; ++r) {
            const Neighbours nb = WrappedNeighbours(c, r, columns, rows);
            bool occupied = false;
            for (int k = 0; k < 8 && !occupied; ++k) occupied = cells[nb.col[k]][nb.row[k]];
            if (occupied || random.NextReal() >= chance) continue;
            // The diagonals are positions 1, 3, 5 and 7 of the neighbour list.
            for (int k = 1; k < 8; k += 2) SetCellState(board, nb.col[k], nb.row[k], 1);
            AddFour(births);
        }
    }
}

void FastVacuum::FindEmpty(const TBoolField& cells, int32_t c) {
    const int32_t columns = cells.Columns();
    const size_t w = static_cast<size_t>(cells.WordsPerColumn());
    const uint64_t* left = cells.ColumnWords(c == 0 ? columns - 1 : c - 1);
    const uint64_t* right = cells.ColumnWords(c == columns - 1 ? 0 : c + 1);
    EmptyNeighbourhoodRows(left, cells.ColumnWords(c), right, cells.WordsPerColumn(), cells.Rows(),
                           cells.LastWordMask(), empty_.data() + static_cast<size_t>(c) * w);
}

int64_t FastVacuum::Candidates(int32_t words, Position from, int32_t end) const {
    int64_t count = 0;
    for (int32_t c = from.column; c < end; ++c) {
        const uint64_t* empty = empty_.data() + static_cast<size_t>(c) * static_cast<size_t>(words);
        for (int32_t w = 0; w < words; ++w)
            count +=
                std::popcount(empty[w] & (c == from.column ? RowsFrom(w, from.row) : ~uint64_t{0}));
    }
    return count;
}

FastVacuum::Seed FastVacuum::Walk(RandomGenerator& shared, uint64_t chance, int32_t words,
                                  Position from, int32_t end) const {
    // A copy of the generator whose address nothing else knows, so that the compiler can keep it
    // in registers. Nothing below throws, so the copy always goes back.
    RandomGenerator random = shared;
    Seed seed{false, 0, 0};
    for (int32_t c = from.column; c < end && !seed.planted; ++c) {
        const uint64_t* empty = empty_.data() + static_cast<size_t>(c) * static_cast<size_t>(words);
        for (int32_t w = 0; w < words && !seed.planted; ++w) {
            uint64_t bits = empty[w] & (c == from.column ? RowsFrom(w, from.row) : ~uint64_t{0});
            while (bits) {
                const int32_t r = 64 * w + std::countr_zero(bits);
                bits &= bits - 1;
                if (random.NextRealBelow(chance)) {
                    seed = {true, c, r};
                    break;
                }
            }
        }
    }
    shared = random;
    return seed;
}

void FastVacuum::Run(Board& board, RandomGenerator& random, int32_t& births) {
    const int32_t columns = board.ColCount;
    const int32_t rows = board.RowCount;
    if (columns <= 0 || rows <= 0) return;
    TBoolField& cells = board.Cells;
    const int32_t words = cells.WordsPerColumn();
    const uint64_t chance = RandomGenerator::RealThreshold(Chance(board));
    const int32_t threads = workers_.Threads();
    const int32_t chunks = threads < 2 ? 1
                                       : ChunksOf(int64_t{columns} * words, kChunkWords,
                                                  std::min(kItemsPerThread * threads, columns));
    empty_.resize(static_cast<size_t>(columns) * static_cast<size_t>(words));
    auto find = [&](int32_t k) {
        for (int32_t c = PartStart(k, chunks, columns); c < PartStart(k + 1, chunks, columns); ++c)
            FindEmpty(cells, c);
    };
    workers_.ForEach(chunks, find);
    generators_.resize(static_cast<size_t>(chunks));
    seeds_.resize(static_cast<size_t>(chunks));

    Position from{0, 0};
    while (from.column < columns) {
        // The chunk the walk stands in, and those after it, each from where it begins.
        int32_t first = 0;
        while (PartStart(first + 1, chunks, columns) <= from.column) ++first;
        auto start = [&](int32_t k) {
            return k == first ? from : Position{PartStart(k, chunks, columns), 0};
        };
        draws_.resize(static_cast<size_t>(chunks));
        int64_t total = 0;
        for (int32_t k = first; k < chunks; ++k) {
            draws_[static_cast<size_t>(k)] =
                Candidates(words, start(k), PartStart(k + 1, chunks, columns));
            total += draws_[static_cast<size_t>(k)];
        }
        Seed seed;
        if (chunks - first < 2 || total < (chunks - first) * kLeastChunkDraws) {
            seed = Walk(random, chance, words, from, columns);
        } else {
            int64_t before = 0;
            for (int32_t k = first; k < chunks; ++k) {
                RandomGenerator& g = generators_[static_cast<size_t>(k)];
                g = random;
                g.Jump(static_cast<uint64_t>(before));
                before += draws_[static_cast<size_t>(k)];
            }
            auto walk = [&](int32_t i) {
                const int32_t k = first + i;
                seeds_[static_cast<size_t>(k)] = Walk(generators_[static_cast<size_t>(k)], chance,
                                                      words, start(k),
                                                      PartStart(k + 1, chunks, columns));
            };
            workers_.ForEach(chunks - first, walk);
            int32_t k = first;
            while (k + 1 < chunks && !seeds_[static_cast<size_t>(k)].planted) ++k;
            seed = seeds_[static_cast<size_t>(k)];
            random = generators_[static_cast<size_t>(k)];
        }
        if (!seed.planted) break;
        const Neighbours nb = WrappedNeighbours(seed.column, seed.row, columns, rows);
        for (int k = 1; k < 8; k += 2) SetCellState(board, nb.col[k], nb.row[k], 1);
        AddFour(births);
        // The seeds fill the neighbourhoods of the columns two either side, round the torus; those
        // still to be walked are found afresh.
        for (int64_t d = -2; d <= 2; ++d) {
            const auto c = static_cast<int32_t>(((seed.column + d) % columns + columns) % columns);
            if (c >= seed.column) FindEmpty(cells, c);
        }
        from = seed.row + 1 < rows ? Position{seed.column, seed.row + 1}
                                   : Position{seed.column + 1, 0};
    }
}

}  // namespace orvane
