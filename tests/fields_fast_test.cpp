// SPDX-License-Identifier: GPL-3.0-or-later
// The fast Life and Gravity rules against the plain ones, bit for bit, step after step: boards of
// every shape from one cell wide or high up to a few hundred, sparse to dense, and boards large
// enough to be cut into chunks of columns, on one thread and on several, more than the machine's
// processors among them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/random.h"
#include "fields/falling_columns_fast.h"
#include "fields/gravity.h"
#include "fields/life.h"
#include "fields/life_fast.h"
#include "support/kernel_targets.h"
#include "support/step_once.h"

using namespace orvane;
using namespace orvane::testing;

namespace {

Board RandomBoard(RandomGenerator& random, int32_t columns, int32_t rows, double density) {
    Board board;
    ResizeBoard(board, columns, rows);
    for (int32_t c = 0; c < columns; ++c)
        for (int32_t r = 0; r < rows; ++r) {
            board.Cells[c][r] = random.NextReal() < density ? 1 : 0;
            board.Trail[c][r] = random.NextReal() < 0.1 ? 1 : 0;
        }
    return board;
}

std::vector<std::pair<int32_t, int32_t>> Shapes() {
    std::vector<std::pair<int32_t, int32_t>> shapes;
    for (int32_t w : {1, 2, 3, 5, 63, 64, 65, 130})
        for (int32_t h : {1, 2, 3, 7, 63, 64, 65, 127, 128, 129, 191}) shapes.push_back({w, h});
    shapes.push_back({300, 257});
    shapes.push_back({257, 300});
    return shapes;
}

// Runs the plain and the fast kind side by side on copies of one random board.
void ExpectSameSteps(COrvane& plain, COrvane& fast, int steps, const char* what) {
    RandomGenerator random;
    for (const auto& [w, h] : Shapes()) {
        for (double density : {0.05, 0.35, 0.5, 0.9}) {
            Board a = RandomBoard(random, w, h, density);
            Board b = a;
            for (int step = 0; step < steps; ++step) {
                const Counters ka = StepOnce(plain, a);
                const Counters kb = StepOnce(fast, b);
                ASSERT_EQ(ka, kb) << what << " " << w << "x" << h << " density " << density
                                  << " step " << step;
                ASSERT_TRUE(a.Cells == b.Cells)
                    << what << " " << w << "x" << h << " density " << density << " step " << step;
                ASSERT_TRUE(a.Trail == b.Trail) << what << " " << w << "x" << h;
            }
        }
    }
}

// Boards of several chunks (Life's of at least 2048 words and 16 columns each, Gravity's of at
// least 4096 words, both up to four a thread): many short columns, a few tall ones, and the widths
// between.
using Shape = std::pair<int32_t, int32_t>;
const std::vector<Shape> kLifeChunked = {{40000, 3}, {4100, 130}, {48, 12800}, {33, 16384}};
const std::vector<Shape> kGravityChunked = {{40000, 3}, {17000, 65}, {3, 400000}};

void ExpectSameStepsOnChunkedBoards(COrvane& plain, COrvane& fast, const std::vector<Shape>& shapes,
                                    const char* what) {
    RandomGenerator random;
    for (const auto& [w, h] : shapes) {
        for (double density : {0.05, 0.4}) {
            Board a = RandomBoard(random, w, h, density);
            Board b = a;
            for (int step = 0; step < 4; ++step) {
                ASSERT_EQ(StepOnce(plain, a), StepOnce(fast, b))
                    << what << " " << w << "x" << h << " density " << density << " step " << step;
                ASSERT_TRUE(a.Cells == b.Cells)
                    << what << " " << w << "x" << h << " density " << density << " step " << step;
            }
        }
    }
}

class FastRules : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(FastRules, LifeMatchesThePlainRule) {
    CovLife plain;
    CovLifeFast fast(GetParam());
    ExpectSameSteps(plain, fast, 12, "life");
}

TEST_P(FastRules, GravityMatchesThePlainRule) {
    CovGravity plain;
    CovFallingColumnsFast fast(GetParam());
    ExpectSameSteps(plain, fast, 12, "gravity");
}

TEST_P(FastRules, LifeMatchesThePlainRuleInChunks) {
    CovLife plain;
    CovLifeFast fast(GetParam());
    ExpectSameStepsOnChunkedBoards(plain, fast, kLifeChunked, "life");
}

TEST_P(FastRules, GravityMatchesThePlainRuleInChunks) {
    CovGravity plain;
    CovFallingColumnsFast fast(GetParam());
    ExpectSameStepsOnChunkedBoards(plain, fast, kGravityChunked, "gravity");
}

TEST_P(FastRules, GravityMatchesOnEveryColumnOfUpToTwelveRows) {
    // Every possible column, so every arrangement of runs and gaps, is tried once.
    for (int32_t rows = 1; rows <= 12; ++rows) {
        const int32_t columns = 1 << rows;
        Board a;
        ResizeBoard(a, columns, rows);
        for (int32_t c = 0; c < columns; ++c)
            for (int32_t r = 0; r < rows; ++r) a.Cells[c][r] = (c >> r) & 1;
        Board b = a;
        CovGravity plain;
        CovFallingColumnsFast fast(GetParam());
        for (int step = 0; step < rows + 1; ++step) {
            ASSERT_EQ(StepOnce(plain, a), StepOnce(fast, b)) << rows << " rows, step " << step;
            ASSERT_TRUE(a.Cells == b.Cells) << rows << " rows, step " << step;
        }
    }
}

TEST_P(FastRules, LifeKeepsUpWithABoardChangedBetweenSteps) {
    RandomGenerator random;
    Board a = RandomBoard(random, 97, 131, 0.4);
    Board b = a;
    CovLife plain;
    CovLifeFast fast(GetParam());
    for (int step = 0; step < 30; ++step) {
        // Drawing, as the window does between steps.
        const int32_t c = random.NextInt(97), r = random.NextInt(131);
        a.Cells[c][r] = b.Cells[c][r] = 1 - a.Cells[c][r];
        if (step == 15) {
            Spray(a, random);
            b.Cells = a.Cells;
        }
        ASSERT_EQ(StepOnce(plain, a), StepOnce(fast, b)) << "step " << step;
        ASSERT_TRUE(a.Cells == b.Cells) << "step " << step;
    }
}

TEST_P(FastRules, LifeFollowsTheBoardWhenItsSizeChanges) {
    RandomGenerator random;
    CovLife plain;
    CovLifeFast fast(GetParam());
    for (auto [w, h] : {std::pair{200, 190}, {3, 4}, {70, 129}}) {
        Board a = RandomBoard(random, w, h, 0.45);
        Board b = a;
        for (int step = 0; step < 5; ++step) {
            ASSERT_EQ(StepOnce(plain, a), StepOnce(fast, b)) << w << "x" << h;
            ASSERT_TRUE(a.Cells == b.Cells) << w << "x" << h;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Threads, FastRules, ::testing::Values(1, 2, 3, 7, 16));

// At every target, on one thread: columns that reach every part of the kernels, a few of them side
// by side so that Life's neighbours differ from the column itself.
TEST(FastRulesKernels, EveryTargetStepsEveryPartOfAColumnAsThePlainRules) {
    RandomGenerator random;
    AtEveryKernelTarget([&](const std::string&) {
        for (const int32_t rows : KernelColumnRows())
            for (double density : {0.08, 0.5}) {
                const Board start = RandomBoard(random, 4, rows, density);
                for (int kind = 0; kind < 2; ++kind) {
                    SCOPED_TRACE(::testing::Message() << (kind == 0 ? "Life" : "Gravity") << ", "
                                                      << rows << " rows, density " << density);
                    CovLife life;
                    CovLifeFast lifeFast(1);
                    CovGravity gravity;
                    CovFallingColumnsFast fallingColumnsFast(1);
                    COrvane& plain = kind == 0 ? static_cast<COrvane&>(life) : gravity;
                    COrvane& fast = kind == 0 ? static_cast<COrvane&>(lifeFast)
                                              : fallingColumnsFast;
                    Board a = start, b = start;
                    for (int step = 0; step < 3; ++step) {
                        ASSERT_EQ(StepOnce(plain, a), StepOnce(fast, b)) << "step " << step;
                        ASSERT_TRUE(a.Cells == b.Cells) << "step " << step;
                    }
                }
            }
    });
}

// The tallest column a board can have: every row count up to 2^31 - 1 must step without overflow.
// A pattern across the torus's seam (the last rows and the first) behaves as on a short column.
TEST(FastRulesAtTheLimit, TheTallestColumnStepsLikeAShortOne) {
#if defined(ORVANE_SANITIZED)
    GTEST_SKIP() << "two GiB of cells are too slow to step under a sanitizer";
#endif
    constexpr int32_t kTall = 2147483647;
    constexpr int32_t kShort = 300;
    // Rows relative to the seam: the last two and the first two, and a word boundary.
    const std::vector<int64_t> rows = {-3, -2, -1, 0, 1, 63, 64, 65};
    auto draw = [&](TBoolField& cells, int32_t height) {
        for (int64_t r : rows) cells[0][static_cast<int32_t>((r + height) % height)] = 1;
    };
    auto cellsNearTheSeam = [&](const TBoolField& cells, int32_t height) {
        std::vector<int> near;
        for (int64_t r = -100; r < 100; ++r)
            near.push_back(cells[0][static_cast<int32_t>((r + height) % height)]);
        return near;
    };
    Board tall;  // two GiB, made once
    tall.ColCount = 1;
    tall.RowCount = kTall;
    tall.Cells = TBoolField(1, kTall);
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind == 0 ? "Life" : "Gravity");
        CovLifeFast life;
        CovFallingColumnsFast gravity;
        COrvane& rule = kind == 0 ? static_cast<COrvane&>(life) : gravity;
        // The last step left cells only near the seam (its population said so).
        for (int64_t r = -100; r < 100; ++r)
            tall.Cells[0][static_cast<int32_t>((r + kTall) % kTall)] = 0;
        Board low;
        ResizeBoard(low, 1, kShort);
        draw(tall.Cells, kTall);
        draw(low.Cells, kShort);
        const Counters a = StepOnce(rule, tall);
        const Counters b = StepOnce(rule, low);
        // Equal populations: no cell away from the seam has come alive.
        EXPECT_EQ(a, b);
        EXPECT_EQ(cellsNearTheSeam(tall.Cells, kTall), cellsNearTheSeam(low.Cells, kShort));
    }
}
