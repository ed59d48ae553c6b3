// SPDX-License-Identifier: GPL-3.0-or-later
// The board's layers: resizing with the overlap kept, the strong guarantee, the memory boards may
// take, Spray.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "core/board.h"
#include "support/board_budget.h"

using namespace orvane;

namespace {

Board MakeBoard(int32_t columns, int32_t rows) {
    Board board;
    ResizeBoard(board, columns, rows);
    return board;
}

// Every cell set in Cells, every other cell set in Trail, so both layers' contents can be checked.
void Paint(Board& board) {
    for (int32_t c = 0; c < board.ColCount; ++c)
        for (int32_t r = 0; r < board.RowCount; ++r) {
            board.Cells[c][r] = 1;
            board.Trail[c][r] = (c + r) % 2;
        }
}

// MemAvailable of /proc/meminfo, in bytes.
int64_t MemAvailable() {
    std::ifstream in("/proc/meminfo");
    const std::string key = "MemAvailable:";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key, 0) == 0) return std::stoll(line.substr(key.size())) * 1024;
    return -1;
}

}  // namespace

TEST(ResizeBoard, KeepsTheOverlapOfBothLayers) {
    struct Case {
        int32_t fromC, fromR, toC, toR;
    };
    for (const Case& k : {Case{90, 90, 100, 100}, Case{3, 7, 7, 3}, Case{90, 90, 50, 50},
                          Case{5, 5, 5, 5}, Case{1, 1, 2, 9}}) {
        Board board = MakeBoard(k.fromC, k.fromR);
        Paint(board);
        ResizeBoard(board, k.toC, k.toR);
        ASSERT_EQ(board.Cells.Columns(), k.toC);
        ASSERT_EQ(board.Trail.Rows(), k.toR);
        for (int32_t c = 0; c < k.toC; ++c)
            for (int32_t r = 0; r < k.toR; ++r) {
                const bool kept = c < k.fromC && r < k.fromR;
                EXPECT_EQ(board.Cells[c][r], kept ? 1 : 0) << c << "," << r;
                EXPECT_EQ(board.Trail[c][r], kept ? (c + r) % 2 : 0) << c << "," << r;
            }
    }
}

TEST(ResizeBoard, WhatWasCutOffComesBackEmpty) {
    Board board = MakeBoard(90, 90);
    Paint(board);
    ResizeBoard(board, 50, 50);
    ResizeBoard(board, 90, 90);
    EXPECT_EQ(board.Cells.Count(), 50 * 50);
    EXPECT_EQ(board.Cells[60][10], 0);
    EXPECT_EQ(board.Cells[49][49], 1);
}

TEST(ResizeBoard, AFailureLeavesSizeAndLayersAsTheyWere) {
    Board board = MakeBoard(4, 3);
    Paint(board);
    const Board before = board;
    EXPECT_THROW(ResizeBoard(board, 2'000'000'000, 2'000'000'000), std::runtime_error);
    EXPECT_THROW(ResizeBoard(board, 0, 5), std::invalid_argument);
    EXPECT_THROW(ResizeBoard(board, 5, -1), std::invalid_argument);
    EXPECT_EQ(board.ColCount, 4);
    EXPECT_EQ(board.RowCount, 3);
    EXPECT_TRUE(board.Cells == before.Cells);
    EXPECT_TRUE(board.Trail == before.Trail);
}

TEST(BoardMemory, GrowthBeyondTheBudgetIsRefusedNamingTheSizeAndTheLargestThatFits) {
    const orvane::testing::ScopedBoardBudget budget(BoardBytes(3000, 3000));
    Board board = MakeBoard(4, 3);
    Paint(board);
    const Board before = board;
    // A bit a cell in each layer, 64 rows to a word, and as much again for the set-up's copy.
    EXPECT_EQ(orvane::testing::ThrownMessage([&] { ResizeBoard(board, 4000, 4000); }),
              Message(MessageKey::BoardBeyondMemory, {4000, 4000, 8, 4, 3000}));
    EXPECT_EQ(board.ColCount, 4);
    EXPECT_TRUE(board.Cells == before.Cells);

    ResizeBoard(board, 3000, 3000);  // exactly the budget
    EXPECT_THROW(ResizeBoard(board, 3001, 3000), std::runtime_error);
    EXPECT_THROW(ResizeBoard(board, 1, int32_t{2147483647}), std::runtime_error);
    EXPECT_THROW(ResizeBoard(board, int32_t{2147483647}, 1), std::runtime_error);
}

TEST(BoardMemory, ShrinkingAlwaysPasses) {
    Board board = MakeBoard(300, 200);
    const orvane::testing::ScopedBoardBudget nothing(0);
    ResizeBoard(board, 200, 200);
    ResizeBoard(board, 200, 1);
    EXPECT_EQ(board.RowCount, 1);
    EXPECT_THROW(ResizeBoard(board, 201, 1), std::runtime_error);
}

TEST(BoardMemory, SizesAtTheLimitsOfThirtyTwoBitsAreWeighedWithoutOverflow) {
    // A column: its words and the Life rule's scratch of two dozen columns; a row: a word a
    // column in each layer and in each copy.
    constexpr int64_t kWords = 33554432;
    EXPECT_EQ(BoardBytes(1, 2147483647), 2 * 8 * kWords + (12 * kWords + 2) * 2 * 8);
    EXPECT_EQ(BoardBytes(2147483647, 1), 4 * 8 * int64_t{2147483647});
    EXPECT_EQ(BoardBytes(2147483647, 2147483647), 4 * 8 * int64_t{2147483647} * kWords);
}

// Without a budget set, boards may take half of the memory available, read around the call: it
// moves between the reads on a busy machine, hence the margin. Unsetting a budget returns to it.
TEST(BoardMemory, WithoutABudgetSetBoardsMayTakeHalfOfTheAvailableMemory) {
    const auto expectHalfOfTheAvailable = [] {
        const int64_t before = MemAvailable();
        const int64_t budget = BoardMemoryBudget();
        const int64_t after = MemAvailable();
        ASSERT_GT(std::min(before, after), 0) << "/proc/meminfo tells MemAvailable";
        EXPECT_GE(budget, 0.45 * static_cast<double>(std::min(before, after)));
        EXPECT_LE(budget, 0.55 * static_cast<double>(std::max(before, after)));
    };
    expectHalfOfTheAvailable();
    SetBoardMemoryBudget(12345);
    EXPECT_EQ(BoardMemoryBudget(), 12345);
    SetBoardMemoryBudget(std::nullopt);
    expectHalfOfTheAvailable();
}

TEST(Spray, OverwritesEveryCellAboutHalfAndIsTheSameInEveryRun) {
    Board a = MakeBoard(90, 90);
    Paint(a);
    Board b = MakeBoard(90, 90);
    RandomGenerator first;
    RandomGenerator second;
    Spray(a, first);
    Spray(b, second);
    EXPECT_TRUE(a.Cells == b.Cells);
    const int64_t set = a.Cells.Count();
    EXPECT_GT(set, 8100 * 45 / 100);
    EXPECT_LT(set, 8100 * 55 / 100);
    // Trail is not touched.
    EXPECT_EQ(a.Trail.Count(), 8100 / 2);
    // A second spray draws on from where the first stopped.
    Spray(b, second);
    EXPECT_FALSE(a.Cells == b.Cells);
}

TEST(RandomGenerator, RealsInUnitIntervalIntegersInRange) {
    RandomGenerator g;
    for (int i = 0; i < 10000; ++i) {
        const double r = g.NextReal();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        const int32_t n = g.NextInt(255);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 255);
    }
}

// A jump lands where as many draws would: short jumps (drawn) and long ones (through the
// polynomial), on each side of where the one way gives over to the other, from the start state and
// from others, and jumps add up.
TEST(RandomGenerator, AJumpIsAsManyDraws) {
    RandomGenerator other;
    for (int i = 0; i < 77; ++i) other.NextReal();
    for (const RandomGenerator& start : {RandomGenerator(), other}) {
        for (const uint64_t draws :
             {0ull, 1ull, 1023ull, 1024ull, 1025ull, 4096ull, 65537ull, 3000017ull}) {
            RandomGenerator drawn = start;
            for (uint64_t i = 0; i < draws; ++i) drawn.NextReal();
            RandomGenerator jumped = start;
            jumped.Jump(draws);
            EXPECT_TRUE(jumped == drawn) << draws << " draws";
            EXPECT_EQ(jumped.NextReal(), drawn.NextReal()) << draws << " draws";
        }
    }
    // Past what a test can draw: two jumps that add up, the long one's bits far apart.
    const uint64_t far = (uint64_t{1} << 62) + (uint64_t{1} << 40) + 12345;
    RandomGenerator once, twice;
    once.Jump(far + 5000);
    twice.Jump(far);
    twice.Jump(5000);
    EXPECT_TRUE(once == twice);
    EXPECT_FALSE(once == RandomGenerator());
}
