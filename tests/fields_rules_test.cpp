// SPDX-License-Identifier: GPL-3.0-or-later
// The Life and Gravity rules: the worked examples, the torus, narrow boards, and Life against an
// independent Conway's Life generation after generation.
#include <gtest/gtest.h>

#include "core/random.h"
#include "fields/gravity.h"
#include "fields/life.h"
#include "support/board_text.h"
#include "support/fake_window.h"
#include "support/step_once.h"

using namespace orvane;
using namespace orvane::testing;

namespace {

// Conway's Life on a torus by modular arithmetic, for comparison.
TBoolField ConwayNext(const TBoolField& cells) {
    const int32_t w = cells.Columns(), h = cells.Rows();
    TBoolField next(w, h);
    for (int32_t c = 0; c < w; ++c)
        for (int32_t r = 0; r < h; ++r) {
            int n = 0;
            for (int dc = -1; dc <= 1; ++dc)
                for (int dr = -1; dr <= 1; ++dr)
                    if (dc || dr) n += cells[(c + dc + w) % w][(r + dr + h) % h];
            next[c][r] = n == 3 || (n == 2 && cells[c][r]);
        }
    return next;
}

}  // namespace

TEST(Life, BlinkerTurnsAndTurnsBack) {
    Board board = BoardFromRows({"00000", "00100", "00100", "00100", "00000"});
    CovLife life;
    Counters k = StepOnce(life, board);
    EXPECT_EQ(RowsOf(board.Cells),
              (std::vector<std::string>{"00000", "00000", "01110", "00000", "00000"}));
    EXPECT_EQ(k.population, 3);
    EXPECT_EQ(k.births, 2);
    EXPECT_EQ(k.deaths, 2);
    StepOnce(life, board);
    EXPECT_EQ(RowsOf(board.Cells),
              (std::vector<std::string>{"00000", "00100", "00100", "00100", "00000"}));
}

TEST(Life, NarrowBoardsCountWrappedPositionsEveryTime) {
    CovLife life;
    // One column wide: left and right are the cell itself, above and below count three times.
    Board column = BoardFromRows({"0", "0", "1", "0", "0"});
    Counters k = StepOnce(life, column);
    EXPECT_EQ(RowsOf(column.Cells), (std::vector<std::string>{"0", "1", "1", "1", "0"}));
    EXPECT_EQ(k.births, 2);
    EXPECT_EQ(k.deaths, 0);
    // A single cell dies.
    Board single = BoardFromRows({"000", "010", "000"});
    k = StepOnce(life, single);
    EXPECT_EQ(k.population, 0);
    EXPECT_EQ(k.births, 0);
    EXPECT_EQ(k.deaths, 1);
}

TEST(Life, GliderCrossesTheEdgesIntact) {
    // A glider moves one cell right and down every 4 generations; after 4 * 8 generations on an
    // 8 by 8 torus it has gone round both edges and is back where it started.
    const std::vector<std::string> start = {"01000000", "00100000", "11100000", "00000000",
                                            "00000000", "00000000", "00000000", "00000000"};
    Board board = BoardFromRows(start);
    CovLife life;
    for (int i = 0; i < 4 * 8; ++i) {
        const Counters k = StepOnce(life, board);
        ASSERT_EQ(k.population, 5) << "generation " << i + 1;
    }
    EXPECT_EQ(RowsOf(board.Cells), start);
}

TEST(Life, LeavesTheTrailAlone) {
    Board board = BoardFromRows({"0110", "1001", "0110"});
    board.Trail[0][0] = board.Trail[3][2] = 1;
    const TBoolField trail = board.Trail;
    CovLife life;
    StepOnce(life, board);
    EXPECT_TRUE(board.Trail == trail);
}

TEST(Life, AgreesWithConwayOnRandomToriOfEveryShape) {
    RandomGenerator random;
    CovLife life;
    for (auto [w, h] :
         {std::pair{1, 1}, {1, 7}, {2, 2}, {2, 9}, {3, 3}, {7, 1}, {17, 5}, {40, 33}}) {
        Board board;
        ResizeBoard(board, w, h);
        Spray(board, random);
        for (int generation = 0; generation < 20; ++generation) {
            const TBoolField expected = ConwayNext(board.Cells);
            StepOnce(life, board);
            ASSERT_TRUE(board.Cells == expected) << w << "x" << h << " generation " << generation;
        }
    }
}

TEST(Gravity, WorkedExampleFallsAndWraps) {
    Board board = BoardFromRows({"1", "1", "0", "0", "0"});
    CovGravity gravity;
    const std::vector<std::vector<std::string>> expected = {{"0", "1", "1", "0", "0"},
                                                            {"0", "0", "1", "1", "0"},
                                                            {"1", "0", "0", "1", "0"},
                                                            {"1", "1", "0", "0", "0"}};
    for (const auto& rows : expected) {
        const Counters k = StepOnce(gravity, board);
        EXPECT_EQ(RowsOf(board.Cells), rows);
        EXPECT_EQ(k.population, 2);
        EXPECT_EQ(k.births, 0);
        EXPECT_EQ(k.deaths, 0);
    }
}

TEST(Gravity, EdgeCases) {
    struct Case {
        std::vector<std::string> before, after;
    };
    const Case cases[] = {
        {{"0", "0", "0", "1", "1"}, {"1", "0", "0", "1", "0"}},  // the bottom cell wraps
        {{"1", "0", "1", "0", "0"}, {"0", "1", "0", "1", "0"}},  // alternating cells
        {{"0", "1", "0", "1", "0"}, {"1", "0", "1", "0", "0"}},
        {{"1", "1", "1", "1", "0"}, {"1", "1", "1", "1", "0"}},  // full but for the bottom
        {{"10101"}, {"10101"}},                                  // one row never changes
        {{"10", "00", "01"}, {"01", "10", "00"}},                // columns fall independently
    };
    CovGravity gravity;
    for (const Case& k : cases) {
        Board board = BoardFromRows(k.before);
        board.Trail[0][0] = 1;
        StepOnce(gravity, board);
        EXPECT_EQ(RowsOf(board.Cells), k.after) << k.before[0];
        EXPECT_EQ(board.Trail.Count(), 1);
    }
}
