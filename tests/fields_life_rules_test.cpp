// SPDX-License-Identifier: GPL-3.0-or-later
// Life under rules other than Conway's: the plain rule against hand-made boards, and the fast one
// against the plain one, bit for bit and counter for counter, for random rules and the rules at
// the ends of the range (birth on 0, 1 or 8 neighbours, survival on 0 or 8, the empty rule, every
// count), at every kernel target and on chunked boards on several threads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/random.h"
#include "fields/life.h"
#include "fields/life_fast.h"
#include "support/kernel_targets.h"
#include "support/same_steps.h"
#include "support/step_once.h"

using namespace orvane;
using namespace orvane::testing;

namespace {

LifeRule Rule(const char* text) { return ReadLifeRule(text).rule.value(); }

Board RandomBoard(RandomGenerator& random, int32_t columns, int32_t rows, double density) {
    Board board;
    ResizeBoard(board, columns, rows);
    for (int32_t c = 0; c < columns; ++c)
        for (int32_t r = 0; r < rows; ++r) board.Cells[c][r] = random.NextReal() < density ? 1 : 0;
    return board;
}

// The rules at the ends: each count alone in birth or survival where it is an end, none, all.
std::vector<LifeRule> EdgeRules() {
    std::vector<LifeRule> rules;
    for (const char* text :
         {"B/S", "B012345678/S012345678", "B0/S", "B1/S", "B8/S", "B/S0", "B/S8", "B0/S8",
          "B36/S23", "B2/S", "B3678/S34678", "B0123478/S01234678", "B3/S012345678", "B12345678/S"})
        rules.push_back(Rule(text));
    return rules;
}

std::vector<LifeRule> RandomRules(RandomGenerator& random, int count) {
    std::vector<LifeRule> rules;
    for (int i = 0; i < count; ++i)
        rules.push_back({static_cast<uint16_t>(random.NextInt(512)),
                         static_cast<uint16_t>(random.NextInt(512))});
    return rules;
}

class LifeRules : public ::testing::TestWithParam<int> {};

}  // namespace

// Each count of live neighbours, 0 to 8, around a live and an empty cell in the middle of a 5 by 5
// board: the cell's next state is the rule's bit for that count.
TEST(LifeRulePlain, TheCellFollowsTheRuleAtEveryCount) {
    const int32_t ring[8][2] = {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {1, 2}};
    for (int count = 0; count <= 8; ++count)
        for (int alive = 0; alive < 2; ++alive)
            for (const LifeRule& rule :
                 {LifeRule{uint16_t(1u << count), 0}, LifeRule{0, uint16_t(1u << count)},
                  LifeRule{0x1FF, 0x1FF}, LifeRule{0, 0}}) {
                Board board;
                ResizeBoard(board, 5, 5);
                for (int k = 0; k < count; ++k) board.Cells[ring[k][0]][ring[k][1]] = 1;
                board.Cells[2][2] = alive;
                CovLife life(rule);
                StepOnce(life, board);
                const uint16_t counts = alive ? rule.survival : rule.birth;
                EXPECT_EQ(board.Cells[2][2] != 0, (counts >> count) & 1)
                    << LifeRuleText(rule) << " count " << count << " alive " << alive;
            }
}

// Birth on 0 is taken literally on the torus: every empty cell without live neighbours is born.
TEST(LifeRulePlain, BirthOnNoNeighboursFillsAnEmptyBoard) {
    for (const bool fast : {false, true}) {
        Board board;
        ResizeBoard(board, 70, 9);
        CovLife plain(Rule("B0/S"));
        CovLifeFast quick(1, Rule("B0/S"));
        COrvane& life = fast ? static_cast<COrvane&>(quick) : plain;
        EXPECT_EQ(StepOnce(life, board), (Counters{70 * 9, 70 * 9, 0}));
        // Now every cell has eight neighbours and survival on 8 is missing: all die.
        EXPECT_EQ(StepOnce(life, board), (Counters{0, 0, 70 * 9}));
    }
}

TEST(LifeRulesKernels, EveryTargetStepsEveryPartOfAColumnAsThePlainRule) {
    RandomGenerator random;
    std::vector<LifeRule> rules = EdgeRules();
    for (const LifeRule& rule : RandomRules(random, 6)) rules.push_back(rule);
    AtEveryKernelTarget([&](const std::string&) {
        for (const int32_t rows : KernelColumnRows())
            for (const double density : {0.1, 0.5}) {
                const Board start = RandomBoard(random, 4, rows, density);
                for (const LifeRule& rule : rules) {
                    SCOPED_TRACE(::testing::Message() << LifeRuleText(rule) << ", " << rows
                                                      << " rows, density " << density);
                    ExpectSameSteps(rule, 1, start, 3);
                }
            }
    });
}

TEST_P(LifeRules, RandomRulesMatchThePlainRuleOnBoardsOfEveryShape) {
    RandomGenerator random;
    for (const auto& [w, h] :
         {std::pair{1, 1}, {1, 64}, {2, 65}, {3, 7}, {65, 63}, {64, 129}, {130, 191}, {7, 300}}) {
        for (const LifeRule& rule : RandomRules(random, 8)) {
            SCOPED_TRACE(::testing::Message() << LifeRuleText(rule) << ", " << w << "x" << h);
            ExpectSameSteps(rule, GetParam(), RandomBoard(random, w, h, 0.4), 6);
        }
    }
}

// Boards of several chunks (see fields_fast_test.cpp), under the edge rules and random ones.
TEST_P(LifeRules, RulesMatchThePlainRuleInChunks) {
    RandomGenerator random;
    std::vector<LifeRule> rules = {Rule("B0/S8"), Rule("B1/S"), Rule("B36/S23")};
    for (const LifeRule& rule : RandomRules(random, 2)) rules.push_back(rule);
    for (const auto& [w, h] : {std::pair{40000, 3}, {4100, 130}, {33, 16384}})
        for (const LifeRule& rule : rules) {
            SCOPED_TRACE(::testing::Message() << LifeRuleText(rule) << ", " << w << "x" << h);
            ExpectSameSteps(rule, GetParam(), RandomBoard(random, w, h, 0.3), 3);
        }
}

INSTANTIATE_TEST_SUITE_P(Threads, LifeRules, ::testing::Values(1, 2, 3, 7));
