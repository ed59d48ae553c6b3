// SPDX-License-Identifier: GPL-3.0-or-later
// The vacuum, plain and fast (see vacuum.h).
#include "vacuum.h"

#include <vector>

#include "fields/cell_kernels.h"
#include "fields/life.h"

namespace orvane {

namespace {

double Chance(const Board& board) {
    return 0.5 / (static_cast<double>(board.ColCount) * static_cast<double>(board.RowCount));
}

void AddFour(int32_t& births) { births = static_cast<int32_t>(static_cast<uint32_t>(births) + 4u); }

// The rows of column c whose eight neighbours (c - 1 and c + 1 in rows r - 1 to r + 1, c itself in
// rows r - 1 and r + 1, all round the torus) are all empty now.
class EmptyNeighbourhoods {
public:
    explicit EmptyNeighbourhoods(const TBoolField& cells)
        : cells_(cells), mask_(cells.WordsPerColumn()) {}

    const std::vector<uint64_t>& Of(int32_t c) {
        const int32_t columns = cells_.Columns();
        const uint64_t* left = cells_.ColumnWords(c == 0 ? columns - 1 : c - 1);
        const uint64_t* right = cells_.ColumnWords(c == columns - 1 ? 0 : c + 1);
        EmptyNeighbourhoodRows(left, cells_.ColumnWords(c), right, cells_.WordsPerColumn(),
                               cells_.Rows(), cells_.LastWordMask(), mask_.data());
        return mask_;
    }

private:
    const TBoolField& cells_;
    std::vector<uint64_t> mask_;
};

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
            for (int k = 1; k < 8; k += 2) cells[nb.col[k]][nb.row[k]] = true;
            AddFour(births);
        }
    }
}

void Vacuum(Board& board, RandomGenerator& shared, int32_t& births) {
    const int32_t columns = board.ColCount;
    const int32_t rows = board.RowCount;
    const uint64_t chance = RandomGenerator::RealThreshold(Chance(board));
    TBoolField& cells = board.Cells;
    EmptyNeighbourhoods empty(cells);
    // A copy of the generator whose address nothing else knows, so that the compiler can keep it
    // in registers: the board's words, which the loop writes, could otherwise be the generator's
    // for all it knows. Nothing below throws, so the copy always goes back.
    RandomGenerator random = shared;
    for (int32_t c = 0; c < columns; ++c) {
        const std::vector<uint64_t>* mask = &empty.Of(c);
        for (int32_t w = 0; w < cells.WordsPerColumn(); ++w) {
            uint64_t bits = (*mask)[w];
            while (bits) {
                const int32_t r = 64 * w + __builtin_ctzll(bits);
                bits &= bits - 1;
                if (!random.NextRealBelow(chance)) continue;
                const Neighbours nb = WrappedNeighbours(c, r, columns, rows);
                for (int k = 1; k < 8; k += 2) cells[nb.col[k]][nb.row[k]] = true;
                AddFour(births);
                // The seeds count for the rows still to come: the rest of the column is looked at
                // again.
                mask = &empty.Of(c);
                bits = (*mask)[w] & ~((uint64_t{2} << (r % 64)) - 1);
            }
        }
    }
    shared = random;
}

}  // namespace orvane
