// The gravity rule in closed form (see gravity_fast.h).
//
// The plain sweep handles the pairs (p, p - 1) from the bottom up and then the pair (0, bottom). A
// pair changes only when its lower cell p is empty and its upper cell occupied; then the occupied
// cell moves down and leaves the empty cell at p - 1 for the next pair. So an empty cell climbs
// through the run of occupied cells above it: every run of occupied cells with an empty cell below
// it falls one row, and only the run resting on the bottom row stays. Cell r < b of the column,
// where rows b .. bottom are that resting run, thus takes the value of cell r - 1, and row 0 empties.
// The last pair then sees row 0 empty (unless the column was full, which nothing changes) and moves
// the bottom cell, if occupied, to the top.
#include "gravity_fast.h"


namespace orvane {

namespace {

int64_t CountOccupied(const uint64_t* column, int32_t words) {
    int64_t n = 0;
    for (int32_t w = 0; w < words; ++w) n += __builtin_popcountll(column[w]);
    return n;
}

// The first row of the run of occupied cells resting on the bottom row (rows when the bottom cell
// is empty); 0 when the column is full.
int32_t RestingStart(const uint64_t* column, int32_t rows) {
    int32_t top = (rows - 1) % 64;  // the highest row bit of the word at hand
    for (int32_t w = (rows - 1) / 64; w >= 0; --w, top = 63) {
        const uint64_t rowsOfWord = top == 63 ? ~uint64_t{0} : (uint64_t{2} << top) - 1;
        const uint64_t empty = ~column[w] & rowsOfWord;
        if (empty) return 64 * w + (63 - __builtin_clzll(empty)) + 1;
    }
    return 0;
}

void FallColumn(uint64_t* column, int32_t rows) {
    const int32_t restingStart = RestingStart(column, rows);
    if (restingStart == 0) return;  // full
    // Rows 1 .. restingStart - 1 take the row above them, row 0 empties: a shift by one bit
    // across the words, the row above a word's first one carried in from the word before.
    uint64_t carry = 0;
    for (int32_t w = 0; 64 * w < restingStart; ++w) {
        const uint64_t old = column[w];
        const int32_t left = restingStart - 64 * w;
        const uint64_t moving = left >= 64 ? ~uint64_t{0} : (uint64_t{1} << left) - 1;
        column[w] = (old & ~moving) | (((old << 1) | carry) & moving);
        carry = old >> 63;
    }
    if (rows == 1) return;  // the one pair is the cell with itself
    // The last pair: the bottom cell, if occupied, moves to the top, which is empty now.
    const int32_t last = rows - 1;
    uint64_t& bottom = column[last / 64];
    const uint64_t cell = (bottom >> (last % 64)) & 1;
    bottom &= ~(uint64_t{1} << (last % 64));
    column[0] |= cell;
}

}  // namespace

StepCounts CovGravityFast::Step(Board& board, const StepCounts&, const StepContext&) {
    const int32_t columns = board.ColCount;
    const int32_t rows = board.RowCount;
    TBoolField& Cells = board.Cells;
    StepCounts k;
    if (columns <= 0 || rows <= 0) return k;

    // A column keeps its number of occupied cells, so counting before the move is counting after.
    const int32_t words = Cells.WordsPerColumn();
    int64_t population[2] = {0, 0};
    auto fall = [&](int lane) {
        for (int32_t c = LaneStart(lane, columns); c < LaneStart(lane + 1, columns); ++c) {
            uint64_t* column = Cells.ColumnWords(c);
            population[lane] += CountOccupied(column, words);
            FallColumn(column, rows);
        }
    };
    lanes_.Run(fall);
    k.Population = static_cast<int32_t>(population[0] + population[1]);
    return k;
}

}  // namespace orvane
