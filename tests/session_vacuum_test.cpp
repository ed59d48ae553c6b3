// SPDX-License-Identifier: GPL-3.0-or-later
// The vacuum a word at a time against the vacuum cell by cell: the same seeds, the same births and
// the same draws from the generator, on boards of every shape from one cell wide or high, empty to
// half full, round after round so that seeds land and change what follows them; and on boards large
// enough for the draws to be shared among threads, on one thread and on several.
#include <gtest/gtest.h>

#include "core/board.h"
#include "core/random.h"
#include "session/vacuum.h"
#include "support/kernel_targets.h"

using namespace orvane;

namespace {

Board RandomBoard(RandomGenerator& random, int32_t columns, int32_t rows, double density) {
    Board board;
    ResizeBoard(board, columns, rows);
    for (int32_t c = 0; c < columns; ++c)
        for (int32_t r = 0; r < rows; ++r) board.Cells[c][r] = random.NextReal() < density;
    return board;
}

// Rounds of the vacuum cell by cell and a word at a time from one board; some cells die between two
// rounds, as a step would kill them. Returns the births.
int64_t ExpectSameVacuums(FastVacuum& vacuum, const Board& start, int rounds) {
    Board plain = start, fast = start;
    const int32_t w = start.ColCount, h = start.RowCount;
    RandomGenerator a, b;
    int32_t birthsA = 0, birthsB = 0;
    for (int round = 0; round < rounds; ++round) {
        VacuumPlain(plain, a, birthsA);
        vacuum.Run(fast, b, birthsB);
        EXPECT_TRUE(plain.Cells == fast.Cells) << "round " << round;
        EXPECT_EQ(birthsA, birthsB) << "round " << round;
        EXPECT_TRUE(a == b) << "round " << round << ": the draws differ";
        if (::testing::Test::HasFailure()) break;
        for (int32_t c = 0; c < w; c += 2)
            plain.Cells[c][round % h] = fast.Cells[c][round % h] = false;
    }
    return birthsA;
}

class Vacuum : public ::testing::TestWithParam<int> {};

TEST_P(Vacuum, WordByWordSeedsAndDrawsAsCellByCell) {
    FastVacuum vacuum(GetParam());
    RandomGenerator shapes;
    int64_t seeded = 0;
    for (int32_t w : {1, 2, 3, 5, 63, 64, 65, 130})
        for (int32_t h : {1, 2, 3, 7, 63, 64, 65, 129})
            for (double density : {0.0, 0.01, 0.3}) {
                SCOPED_TRACE(::testing::Message() << w << "x" << h << " at " << density);
                // Small boards seed often (the chance is 0.5 over the cell count).
                seeded += ExpectSameVacuums(vacuum, RandomBoard(shapes, w, h, density),
                                            w * h <= 64 ? 200 : 3);
                if (HasFailure()) return;
            }
    EXPECT_GT(seeded, 100) << "too few seeds for the seeding to be tested";
}

// At every target, on one thread: columns that reach every part of the search for empty rows, three
// side by side so that each has other columns on both sides.
TEST(VacuumKernels, EveryTargetSeedsEveryPartOfAColumnAsCellByCell) {
    FastVacuum vacuum(1);
    RandomGenerator shapes;
    orvane::testing::AtEveryKernelTarget([&](const std::string&) {
        int64_t seeded = 0;
        for (const int32_t rows : orvane::testing::KernelColumnRows())
            for (double density : {0.0, 0.01, 0.2}) {
                SCOPED_TRACE(::testing::Message() << rows << " rows at " << density);
                seeded += ExpectSameVacuums(vacuum, RandomBoard(shapes, 3, rows, density), 4);
                if (::testing::Test::HasFailure()) return;
            }
        EXPECT_GT(seeded, 20) << "too few seeds for the seeding to be tested";
    });
}

// Boards of many chunks of columns with draws enough for them to be shared: empty ones, where a
// vacuum seeds once in two on average, anywhere; seeds near the torus's seam, whose fillings wrap
// round to the columns still to be walked; and sparse ones. The chance is raised by drawing the
// same board's vacuum many times.
TEST_P(Vacuum, SharedDrawsSeedAsOneWalkWould) {
    FastVacuum vacuum(GetParam());
    RandomGenerator shapes;
    int64_t seeded = 0;
    for (const auto& [w, h] : {std::pair{4096, 128}, std::pair{1100, 960}})
        for (double density : {0.0, 0.002}) {
            SCOPED_TRACE(::testing::Message() << w << "x" << h << " at " << density);
            Board plain = RandomBoard(shapes, w, h, density);
            Board fast = plain;
            RandomGenerator a, b;
            int32_t birthsA = 0, birthsB = 0;
            for (int round = 0; round < 8; ++round) {
                VacuumPlain(plain, a, birthsA);
                vacuum.Run(fast, b, birthsB);
                ASSERT_TRUE(plain.Cells == fast.Cells) << "round " << round;
                ASSERT_EQ(birthsA, birthsB) << "round " << round;
                ASSERT_TRUE(a == b) << "round " << round << ": the draws differ";
            }
            seeded += birthsA;
        }
    EXPECT_GT(seeded, 8) << "too few seeds for the seeding to be tested";
}

INSTANTIATE_TEST_SUITE_P(Threads, Vacuum, ::testing::Values(1, 2, 3, 7, 16));

}  // namespace

// A dying cell is no live neighbour to the vacuum, and a cell seeded over it is live: the plain and
// the fast vacuum alike.
TEST(VacuumGenerations, DyingCellsAreEmptyAndSeedsAreLive) {
    for (const bool fast : {false, true}) {
        Board board;
        ResizeBoard(board, 3, 3);
        SetBoardStates(board, 4);
        for (int32_t c = 0; c < 3; ++c)
            for (int32_t r = 0; r < 3; ++r) SetCellState(board, c, r, 3);
        // On a 3 by 3 torus every cell's neighbourhood is the other eight: all dying, so empty to
        // the vacuum; the chance is 0.5 / 9, so some cell of some draw seeds.
        RandomGenerator random;
        int32_t births = 0;
        for (int i = 0; i < 200 && births == 0; ++i) {
            if (fast)
                FastVacuum(1).Run(board, random, births);
            else
                VacuumPlain(board, random, births);
        }
        ASSERT_EQ(births, 4) << fast;
        int live = 0;
        for (int32_t c = 0; c < 3; ++c)
            for (int32_t r = 0; r < 3; ++r) {
                const int state = CellState(board, c, r);
                EXPECT_TRUE(state == 1 || state == 3) << c << "," << r;
                live += state == 1;
            }
        EXPECT_EQ(live, 4) << fast;
    }
}
