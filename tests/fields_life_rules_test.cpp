// SPDX-License-Identifier: GPL-3.0-or-later
// Life under rules other than Conway's: the plain rule against hand-made boards, and the fast one
// against the plain one, bit for bit and counter for counter, for random rules of every two-state
// family and the rules at the ends of each (birth on 0, 1 or 8 neighbours, survival on 0 or 8, the
// empty rule, every count; every Hensel letter alone and every letter but one, von Neumann's and
// the hexagonal counts, MAP tables of all dead, all live and random cases), at every kernel target
// and on chunked boards on several threads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/random.h"
#include "fields/life.h"
#include "fields/life_cases.h"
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

// A rule's text from its parts: "B" birth "/S" survival, the neighbourhood's letter after it.
LifeRule Rule(const std::string& birth, const std::string& survival, const char* suffix = "") {
    return Rule(("B" + birth + "/S" + survival + suffix).c_str());
}

// Random counts up to `most`, each with a random proper set of Hensel's letters or none.
std::string RandomCounts(RandomGenerator& random, int most, bool letters) {
    std::string text;
    for (int n = 0; n <= most; ++n) {
        if (random.NextInt(2) == 0) continue;
        text += static_cast<char>('0' + n);
        const std::string_view shapes = letters ? HenselLetters(n) : std::string_view();
        if (shapes.empty() || random.NextInt(3) == 0) continue;
        for (const char letter : shapes)
            if (random.NextInt(2) == 0) text += letter;
    }
    return text;
}

// A random rule of the family: isotropic letters ('i'), von Neumann ('V') or hexagonal ('H')
// counts, or a MAP table of 512, 128 or 32 cases ('m').
LifeRule RandomRule(RandomGenerator& random, char family) {
    if (family == 'm') {
        LifeRule rule = Rule("MAPAAAAAA");
        rule.neighbourhood = random.NextInt(3) == 0   ? LifeNeighbourhood::VonNeumann
                             : random.NextInt(2) == 0 ? LifeNeighbourhood::Hexagonal
                                                      : LifeNeighbourhood::Moore;
        const int cases = 1 << (LifeNeighbourCount(rule.neighbourhood) + 1);
        rule.mapLength = static_cast<uint8_t>((cases + 5) / 6);
        for (int i = 0; i < rule.mapLength; ++i) rule.mapDigits[i] = uint8_t(random.NextInt(64));
        return rule;
    }
    const int most = family == 'V' ? 4 : family == 'H' ? 6 : 8;
    const char suffix[2] = {family == 'i' ? '\0' : family, '\0'};
    return Rule(RandomCounts(random, most, family == 'i'),
                RandomCounts(random, most, family == 'i'), suffix);
}

// The ends of the families: each letter of each count alone, and its count without it, for birth
// and for survival; birth on 0 with and without survival on every neighbour; each von Neumann and
// hexagonal count alone, none and all; MAP tables of all dead and all live cases, Conway's as a
// MAP rule, and birth on 0 in each neighbourhood's table.
std::vector<LifeRule> FamilyEdgeRules() {
    std::vector<LifeRule> rules;
    for (int n = 1; n <= 7; ++n)
        for (const char letter : HenselLetters(n)) {
            const std::string alone = std::string(1, static_cast<char>('0' + n)) + letter;
            const std::string without = std::string(1, static_cast<char>('0' + n)) + "-" + letter;
            for (const std::string& counts : {alone, without}) {
                rules.push_back(Rule(counts, ""));
                rules.push_back(Rule("", counts));
            }
        }
    for (const char* text : {"B0/S2-a", "B02a/S1e8", "B01c4w/S0", "B3/S2a34", "B2-a/S12"})
        rules.push_back(Rule(text));
    for (const auto& [suffix, most] : {std::pair{"V", 4}, std::pair{"H", 6}}) {
        std::string all;
        for (int n = 0; n <= most; ++n) {
            const std::string count(1, static_cast<char>('0' + n));
            all += count;
            rules.push_back(Rule(count, "", suffix));
            rules.push_back(Rule("", count, suffix));
        }
        rules.push_back(Rule("", "", suffix));
        rules.push_back(Rule(all, all, suffix));
        rules.push_back(Rule("0", "1", suffix));
        rules.push_back(Rule("0", std::string(1, static_cast<char>('0' + most)), suffix));
    }
    for (const char* text : {"MAPAAAAAA", "MAP//////", "MAPgAAAAA", "MAPAAAAAAAAAAAAAAAAAAAAAA",
                             "MAP//////////////////////", "MAPgAAAAAAAAAAAAAAAAAAAAA",
                             "MAPARYXfhZofugWaH7oaIDogBZofuhogOiAaIDogIAAgAAWaH7oaIDogGiA6ICAAIAAaI"
                             "DogIAAgACAAIAAAAAAAA"})
        rules.push_back(Rule(text));
    std::string none(86, 'A'), all(86, '/'), birth0(86, 'A');
    birth0[0] = 'g';
    for (const std::string& digits : {none, all, birth0})
        rules.push_back(Rule(("MAP" + digits).c_str()));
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

namespace {

// The block of a neighbourhood given as a mask of the eight neighbours, bit k for cell k of the
// block row by row with the middle skipped.
void BlockOf(int neighbours, bool alive, LifeBlock& block) {
    int k = 0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            block[r][c] = (r == 1 && c == 1) ? alive : ((neighbours >> k++) & 1) != 0;
}

int Turned(int neighbours, int symmetry) {
    LifeBlock block;
    BlockOf(neighbours, false, block);
    int out = 0, k = 0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            if (r == 1 && c == 1) continue;
            int y = r - 1, x = c - 1;
            if (symmetry & 4) x = -x;
            for (int t = 0; t < (symmetry & 3); ++t) std::swap(x, y), x = -x;
            out |= (block[y + 1][x + 1] ? 1 : 0) << k++;
        }
    return out;
}

int Shape(int neighbours) {
    LifeBlock block;
    BlockOf(neighbours, false, block);
    return HenselShape(block);
}

}  // namespace

// Two neighbourhoods of a count have the same letter exactly when one is the other turned or
// mirrored, and every letter of the count names some.
TEST(LifeRulePlain, HenselsLettersNameTheNeighbourhoodsUpToTurnsAndMirrorImages) {
    for (int n = 0; n <= 8; ++n) {
        std::vector<int> seen(HenselLetters(n).size() + (n == 0 || n == 8 ? 1 : 0), 0);
        for (int a = 0; a < 256; ++a) {
            if (__builtin_popcount(a) != n) continue;
            ASSERT_LT(Shape(a), static_cast<int>(seen.size()));
            ++seen[static_cast<size_t>(Shape(a))];
            for (int b = 0; b < 256; ++b) {
                if (__builtin_popcount(b) != n) continue;
                bool related = false;
                for (int symmetry = 0; symmetry < 8; ++symmetry)
                    related |= Turned(a, symmetry) == b;
                EXPECT_EQ(Shape(a) == Shape(b), related) << "neighbours " << a << " and " << b;
            }
        }
        for (size_t letter = 0; letter < seen.size(); ++letter)
            EXPECT_GT(seen[letter], 0) << n << HenselLetters(n).substr(letter, 1);
    }
}

// Golly's pictures of some letters (live cells as 'o', the block's rows top to bottom).
TEST(LifeRulePlain, TheLettersAreGollysShapes) {
    struct Case {
        const char* rows;
        const char* shape;
    };
    for (const Case& c :
         {Case{"o.. ... ...", "1c"}, Case{"... ..o ...", "1e"}, Case{"oo. ... ...", "2a"},
          Case{".o. ... .o.", "2i"}, Case{"... ... o.o", "2c"}, Case{"..o ... o..", "2n"},
          Case{"o.. ..o ...", "2k"}, Case{"ooo ... ...", "3i"}, Case{"o.o ... .o.", "3y"},
          Case{"oo. ... ..o", "3q"}, Case{"ooo ... .o.", "4t"}, Case{"o.o o.o ...", "4i"},
          Case{"oo. ..o ..o", "4w"}, Case{"oo. o.. ..o", "4q"}, Case{"oo. ... .oo", "4z"},
          Case{".o. o.o .o.", "4e"}, Case{".o. o.o ooo", "6c"}, Case{"ooo o.o oo.", "7c"}}) {
        LifeBlock block;
        for (int k = 0; k < 9; ++k) block[k / 3][k % 3] = c.rows[4 * (k / 3) + k % 3] == 'o';
        const int n = c.shape[0] - '0';
        EXPECT_EQ(HenselLetters(n).substr(static_cast<size_t>(HenselShape(block)), 1),
                  std::string_view(c.shape + 1))
            << c.rows;
    }
}

// B2-a/S12 (Just Friends): two live neighbours give birth unless they are a corner and an edge
// beside it; one or two keep a live cell.
TEST(LifeRulePlain, AnIsotropicRuleTellsTheShapesOfACountApart) {
    const LifeRule justFriends = Rule("B2-a/S12");
    auto next = [&](const char* rows, bool alive) {
        LifeBlock block;
        for (int k = 0; k < 9; ++k) block[k / 3][k % 3] = rows[4 * (k / 3) + k % 3] == 'o';
        block[1][1] = alive;
        return LifeCellNext(justFriends, block);
    };
    EXPECT_TRUE(next("o.o ... ...", false));
    EXPECT_TRUE(next(".o. ... .o.", false));
    EXPECT_FALSE(next("oo. ... ...", false));
    EXPECT_FALSE(next(".o. ..o ..o", false));
    EXPECT_TRUE(next("oo. ... ...", true));
    EXPECT_FALSE(next("ooo ... ...", true));
}

// Each of the eight neighbours alone around an empty cell under birth on 1: von Neumann's rule
// counts the four edges, the hexagonal one all but the upper right and lower left corners.
TEST(LifeRulePlain, VonNeumannAndHexagonalRulesCountTheirOwnNeighbours) {
    for (int k = 0; k < 8; ++k) {
        LifeBlock block;
        BlockOf(1 << k, false, block);
        const bool edge = k == 1 || k == 3 || k == 4 || k == 6;
        EXPECT_EQ(LifeCellNext(Rule("B1/SV"), block), edge) << k;
        EXPECT_EQ(LifeCellNext(Rule("B1/SH"), block), k != 2 && k != 5) << k;
        EXPECT_TRUE(LifeCellNext(Rule("B1/S"), block)) << k;
        EXPECT_FALSE(LifeCellNext(Rule("B2/S"), block)) << k;
    }
}

// A MAP rule's cases take the neighbourhood's cells in Golly's order, the first the highest bit of
// the first digit: case 1 is the lower right neighbour alone in the Moore block, the lower one in
// von Neumann's and the upper one in the hexagonal block; the highest bit of a case is the upper
// left, the upper and the lower neighbour; the cell itself alone is the case in the middle.
TEST(LifeRulePlain, AMapRuleReadsItsCasesInGollysOrder) {
    EXPECT_EQ(
        LifeRuleCases(Rule("MAPARYXfhZofugWaH7oaIDogBZofuhogOiAaIDogIAAgAAWaH7oaIDogGiA6ICAAIA"
                           "AaIDogIAAgACAAIAAAAAAAA")),
        LifeRuleCases(kConwayRule));
    constexpr std::string_view kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    struct Case {
        int digits, index;
        int neighbour;  // -1 for the cell itself
    };
    for (const Case& c :
         {Case{86, 1, 7}, Case{86, 256, 0}, Case{86, 16, -1}, Case{6, 1, 6}, Case{6, 16, 1},
          Case{6, 4, -1}, Case{22, 1, 1}, Case{22, 64, 6}, Case{22, 8, -1}}) {
        std::string text = "MAP" + std::string(static_cast<size_t>(c.digits), 'A');
        text[3 + static_cast<size_t>(c.index / 6)] = kDigits[size_t{1} << (5 - c.index % 6)];
        const LifeRule rule = Rule(text.c_str());
        for (int k = -1; k < 8; ++k) {
            LifeBlock block;
            BlockOf(k < 0 ? 0 : 1 << k, k < 0, block);
            EXPECT_EQ(LifeCellNext(rule, block), k == c.neighbour) << text << ", neighbour " << k;
        }
    }
}

// The fast rules of every family against the plain ones.
TEST(LifeRulesKernels, EveryTargetStepsEveryPartOfAColumnAsThePlainRuleInEveryFamily) {
    RandomGenerator random;
    std::vector<LifeRule> rules;
    for (const char family : {'i', 'i', 'V', 'H', 'm', 'm'})
        rules.push_back(RandomRule(random, family));
    AtEveryKernelTarget([&](const std::string&) {
        for (const int32_t rows : KernelColumnRows()) {
            const Board start = RandomBoard(random, 3, rows, 0.4);
            for (const LifeRule& rule : rules) {
                SCOPED_TRACE(::testing::Message() << LifeRuleText(rule) << ", " << rows << " rows");
                ExpectSameSteps(rule, 1, start, 2);
            }
        }
    });
}

TEST(LifeRulesKernels, TheEndsOfEveryFamilyMatchThePlainRuleAtEveryTarget) {
    RandomGenerator random;
    const std::vector<LifeRule> rules = FamilyEdgeRules();
    AtEveryKernelTarget([&](const std::string&) {
        for (const auto& [w, h] : {std::pair{5, 130}, {1, 64}}) {
            const Board start = RandomBoard(random, w, h, 0.5);
            for (const LifeRule& rule : rules) {
                SCOPED_TRACE(::testing::Message() << LifeRuleText(rule) << ", " << w << "x" << h);
                ExpectSameSteps(rule, 1, start, 3);
            }
        }
    });
}

TEST_P(LifeRules, RandomRulesOfEveryFamilyMatchThePlainRuleOnBoardsOfEveryShape) {
    RandomGenerator random;
    for (const auto& [w, h] :
         {std::pair{1, 1}, {1, 64}, {2, 65}, {3, 7}, {65, 63}, {64, 129}, {130, 191}, {7, 300}}) {
        for (const char family : {'i', 'i', 'V', 'H', 'm', 'm'}) {
            const LifeRule rule = RandomRule(random, family);
            SCOPED_TRACE(::testing::Message() << LifeRuleText(rule) << ", " << w << "x" << h);
            ExpectSameSteps(rule, GetParam(), RandomBoard(random, w, h, 0.4), 4);
        }
    }
}

// Boards of several chunks under a rule of each family.
TEST_P(LifeRules, RulesOfEveryFamilyMatchThePlainRuleInChunks) {
    RandomGenerator random;
    std::vector<LifeRule> rules = {Rule("B2-a/S12"), Rule("B0/S2-a")};
    for (const char family : {'i', 'V', 'H', 'm'}) rules.push_back(RandomRule(random, family));
    for (const auto& [w, h] : {std::pair{40000, 3}, {4100, 130}, {33, 16384}})
        for (const LifeRule& rule : rules) {
            SCOPED_TRACE(::testing::Message() << LifeRuleText(rule) << ", " << w << "x" << h);
            ExpectSameSteps(rule, GetParam(), RandomBoard(random, w, h, 0.3), 2);
        }
}
