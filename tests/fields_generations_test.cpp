// SPDX-License-Identifier: GPL-3.0-or-later
// Life under Generations rules: the dying states on the board (their planes, kept through resizing,
// a change of the count of states, editing), the plain rule against hand-made boards at the ends
// of the states' range, and the fast rule against the plain one, state for state and counter for
// counter, at every kernel target and on several threads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/board_region.h"
#include "core/random.h"
#include "fields/life.h"
#include "fields/life_fast.h"
#include "support/kernel_targets.h"
#include "support/same_steps.h"
#include "support/step_once.h"

using namespace orvane;
using namespace orvane::testing;

namespace {

LifeRule Rule(const std::string& text) { return ReadLifeRule(text).rule.value(); }

// A board of `states` states with random cells: live with `density`, the rest spread over the
// empty and the dying states.
Board RandomBoard(RandomGenerator& random, int32_t columns, int32_t rows, double density,
                  int states) {
    Board board;
    ResizeBoard(board, columns, rows);
    SetBoardStates(board, states);
    for (int32_t c = 0; c < columns; ++c)
        for (int32_t r = 0; r < rows; ++r) {
            const bool live = random.NextReal() < density;
            const int other = static_cast<int>(random.NextInt(states));
            SetCellState(board, c, r, live ? 1 : other == 1 ? 0 : other);
        }
    return board;
}

std::vector<int> States(const Board& board) {
    std::vector<int> states;
    for (int32_t c = 0; c < board.ColCount; ++c)
        for (int32_t r = 0; r < board.RowCount; ++r) states.push_back(CellState(board, c, r));
    return states;
}

// A random Generations rule of `states` states.
LifeRule RandomRule(RandomGenerator& random, int states) {
    LifeRule rule{static_cast<uint16_t>(random.NextInt(512) & ~1u),
                  static_cast<uint16_t>(random.NextInt(512))};
    rule.generationsStates = states;
    return rule;
}

class Generations : public ::testing::TestWithParam<int> {};

}  // namespace

TEST(GenerationsBoard, PlanesHoldTheAgesAndFollowTheCountOfStates) {
    EXPECT_EQ(AgePlaneCount(2), 0);
    EXPECT_EQ(AgePlaneCount(3), 1);
    EXPECT_EQ(AgePlaneCount(4), 2);
    EXPECT_EQ(AgePlaneCount(5), 2);
    EXPECT_EQ(AgePlaneCount(6), 3);
    EXPECT_EQ(AgePlaneCount(255), 8);
    EXPECT_EQ(AgePlaneCount(256), 8);
    Board board;
    ResizeBoard(board, 3, 70);
    SetBoardStates(board, 256);
    ASSERT_EQ(board.Ages.size(), 8u);
    for (const int state : {0, 1, 2, 3, 25, 128, 254, 255}) {
        SetCellState(board, 2, 69, state);
        EXPECT_EQ(CellState(board, 2, 69), state);
    }
    // Fewer states: a dying state still below the count stays, one at or above it empties.
    SetCellState(board, 0, 0, 4);
    SetCellState(board, 0, 1, 5);
    SetCellState(board, 0, 2, 1);
    SetCellState(board, 0, 3, 255);
    SetBoardStates(board, 5);
    EXPECT_EQ(board.Ages.size(), 2u);
    EXPECT_EQ(CellState(board, 0, 0), 4);
    EXPECT_EQ(CellState(board, 0, 1), 0);
    EXPECT_EQ(CellState(board, 0, 2), 1);
    EXPECT_EQ(CellState(board, 0, 3), 0);
    // Growing and shrinking keeps the ages where the sizes overlap; two states drop them.
    ResizeBoard(board, 5, 80);
    EXPECT_EQ(CellState(board, 0, 0), 4);
    EXPECT_EQ(board.Ages[0].Columns(), 5);
    ResizeBoard(board, 1, 1);
    EXPECT_EQ(CellState(board, 0, 0), 4);
    SetBoardStates(board, 2);
    EXPECT_TRUE(board.Ages.empty());
    EXPECT_EQ(board.States, 2);
    EXPECT_EQ(CellState(board, 0, 0), 0);
}

TEST(GenerationsBoard, EditingTakesTheDyingStatesWithTheCells) {
    Board board;
    ResizeBoard(board, 8, 8);
    SetBoardStates(board, 4);
    SetCellState(board, 1, 1, 3);
    SetCellState(board, 2, 1, 2);
    SetCellState(board, 5, 5, 2);
    const Board before = board;
    // Turned, a dying cell keeps its state; cleared, it empties.
    ASSERT_TRUE(TurnRect(board, {0, 0, 4, 4}, Turn::LeftRight).has_value());
    EXPECT_EQ(CellState(board, 2, 1), 3);
    EXPECT_EQ(CellState(board, 1, 1), 2);
    EXPECT_FALSE(board == before);
    ClearRect(board, {0, 0, 4, 4});
    EXPECT_EQ(CellState(board, 2, 1), 0);
    EXPECT_EQ(CellState(board, 5, 5), 2);
    // A drawn cell is live, no longer dying.
    TBoolField dot(1, 1);
    dot[0][0] = true;
    DrawPattern(board, dot, 5, 5);
    EXPECT_EQ(CellState(board, 5, 5), 1);
    // Spray writes every cell: none stays dying.
    RandomGenerator random;
    orvane::Spray(board, random);
    EXPECT_FALSE(HasDyingCells(board));
}

// A lone live cell dies through every state in turn, one a step: births and deaths count the live
// cells only, so a live cell that starts dying is a death and the dying states are no population.
TEST(GenerationsPlain, ALoneCellGoesThroughEveryDyingStateToEmpty) {
    for (const int states : {3, 4, 255, 256}) {
        const LifeRule rule = Rule("345/2/" + std::to_string(states));
        CovLife life(rule);
        Board board;
        ResizeBoard(board, 5, 5);
        SetBoardStates(board, states);
        SetCellState(board, 2, 2, 1);
        EXPECT_EQ(StepOnce(life, board), (Counters{0, 0, 1}));
        for (int state = 2; state < states; ++state) {
            ASSERT_EQ(CellState(board, 2, 2), state) << states;
            EXPECT_EQ(StepOnce(life, board), (Counters{0, 0, 0}));
        }
        EXPECT_EQ(CellState(board, 2, 2), 0) << states;
        EXPECT_FALSE(HasDyingCells(board));
    }
}

// Brian's Brain (/2/3): a dying cell is not born even with two live neighbours, and it does not
// count as a neighbour; with two states (C = 2) a cell that does not survive empties at once.
TEST(GenerationsPlain, DyingCellsAreNeitherBornNorCounted) {
    CovLife brain(Rule("/2/3"));
    Board board;
    ResizeBoard(board, 6, 6);
    SetBoardStates(board, 3);
    SetCellState(board, 1, 2, 1);
    SetCellState(board, 3, 2, 1);
    SetCellState(board, 2, 2, 2);  // between the two: two live neighbours, dying
    SetCellState(board, 2, 4, 2);  // a dying neighbour is no live one for (2, 3)
    EXPECT_EQ(StepOnce(brain, board), (Counters{2, 2, 2}));
    EXPECT_EQ(CellState(board, 2, 2), 0);
    EXPECT_EQ(CellState(board, 1, 2), 2);
    EXPECT_EQ(CellState(board, 3, 2), 2);
    EXPECT_EQ(CellState(board, 2, 1), 1);
    EXPECT_EQ(CellState(board, 2, 3), 1);
    EXPECT_EQ(CellState(board, 2, 4), 0);

    CovLife two(Rule("/2/2"));
    Board flat;
    ResizeBoard(flat, 4, 4);
    flat.Cells[1][1] = true;
    EXPECT_EQ(StepOnce(two, flat), (Counters{0, 0, 1}));
    EXPECT_EQ(flat.Cells.Count(), 0);
    EXPECT_TRUE(flat.Ages.empty());
}

// The states next to the last and the last itself, at every kernel target, on columns of every
// length the kernels split differently.
TEST(GenerationsKernels, EveryTargetAgesTheCellsAsThePlainRule) {
    RandomGenerator random;
    AtEveryKernelTarget([&](const std::string&) {
        for (const int32_t rows : KernelColumnRows())
            for (const int states : {2, 3, 4, 255, 256}) {
                const Board start = RandomBoard(random, 4, rows, 0.3, states);
                // Outer-totalistic parts, and one of every other two-state family: Hensel's
                // letters, von Neumann's and the hexagonal counts, a MAP table.
                for (const auto& [front, back] :
                     std::initializer_list<std::pair<std::string, const char*>>{
                         {"345/2/", ""},
                         {"23/3/", ""},
                         {"012345678/12345678/", ""},
                         {"12/2-a3j/", ""},
                         {"013/2/", "V"},
                         {"34/2/", "H"},
                         {"MAPARYXfhZofugWaH7oaIDogBZofuhogOiAaIDogIAAgAAWaH7oaIDogGiA6ICAAIAAaIDog"
                          "IAAgACAAIA"
                          "AAAAAAA/",
                          ""}}) {
                    const std::string rule = front + std::to_string(states) + back;
                    SCOPED_TRACE(::testing::Message() << rule << ", " << rows << " rows");
                    ExpectSameSteps(Rule(rule), 1, start, 4);
                }
            }
    });
}

TEST_P(Generations, RandomRulesMatchThePlainRuleOnBoardsOfEveryShape) {
    RandomGenerator random;
    for (const auto& [w, h] :
         {std::pair{1, 1}, {1, 64}, {2, 65}, {3, 7}, {65, 63}, {64, 129}, {130, 191}, {7, 300}})
        for (const int states : {2, 3, 4, 255, 256}) {
            const LifeRule rule = RandomRule(random, states);
            SCOPED_TRACE(::testing::Message() << LifeRuleText(rule) << ", " << w << "x" << h);
            ExpectSameSteps(rule, GetParam(), RandomBoard(random, w, h, 0.4, states), 6);
        }
}

// Boards of several chunks, each chunk's ages its own columns'.
TEST_P(Generations, RulesMatchThePlainRuleInChunks) {
    RandomGenerator random;
    for (const auto& [w, h] : {std::pair{40000, 3}, {4100, 130}, {33, 16384}})
        for (const char* rule : {"345/2/4", "/2/3", "23/3/256"}) {
            const LifeRule r = Rule(rule);
            SCOPED_TRACE(::testing::Message() << rule << ", " << w << "x" << h);
            ExpectSameSteps(r, GetParam(), RandomBoard(random, w, h, 0.3, r.generationsStates), 3);
        }
}

// A board without the planes its rule needs gets them at the first step, its cells live or empty.
TEST_P(Generations, ABoardOfTwoStatesTakesTheRulesStates) {
    const LifeRule rule = Rule("345/2/5");
    CovLife plain(rule);
    CovLifeFast fast(GetParam(), rule);
    RandomGenerator random;
    Board a;
    ResizeBoard(a, 70, 70);
    orvane::Spray(a, random);
    Board b = a;
    EXPECT_EQ(StepOnce(plain, a), StepOnce(fast, b));
    EXPECT_EQ(a.States, 5);
    EXPECT_EQ(b.Ages.size(), 2u);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(HasDyingCells(a));
    EXPECT_EQ(States(a), States(b));
}

INSTANTIATE_TEST_SUITE_P(Threads, Generations, ::testing::Values(1, 2, 3, 7));
