// SPDX-License-Identifier: GPL-3.0-or-later
// Patterns as text: RLE written from cells as other Life programs read it, and patterns in every
// format Load reads taken from text, with the pattern files' own errors for bad text; the limits
// and the budget on both sides, the messages for bytes that are no pattern, the progress.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/board_memory.h"
#include "core/progress.h"
#include "core/random.h"
#include "files/pattern_common.h"
#include "files/pattern_formats.h"
#include "files/pattern_text.h"
#include "files_test_support.h"
#include "support/board_budget.h"
#include "support/board_text.h"

namespace orvane {
namespace {

using testing::LayerFromRows;
using K = MessageKey;

TEST(PatternTextTest, RleOfCells) {
    struct Case {
        std::vector<std::string> rows;
        const char* rule;
        const char* rle;
    };
    const Case cases[] = {
        {{".o.", "..o", "ooo"}, "B3/S23", "x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n"},
        // Empty rows inside count, trailing dead cells and empty rows at the end do not.
        {{"o..", "...", "...", ".o.", "..."}, "B3/S23", "x = 3, y = 5, rule = B3/S23\no3$bo!\n"},
        {{"...", "..."}, "B3/S23", "x = 3, y = 2, rule = B3/S23\n!\n"},
        // The rule as given, a torus too.
        {{"oo"}, "B36/S23:T2,1", "x = 2, y = 1, rule = B36/S23:T2,1\n2o!\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(RleText(LayerFromRows(c.rows), c.rule), c.rle);
}

// A run is never split, and a line holds at most 70 characters.
TEST(PatternTextTest, RleLinesOfAtMostSeventyCharacters) {
    TBoolField wide(500, 3);
    for (int32_t c = 0; c < 500; ++c)
        for (int32_t r = 0; r < 3; ++r) wide[c][r] = (c / (r + 1)) % 2 == 0;
    const std::string rle = RleText(wide, "B3/S23");
    size_t longest = 0;
    for (size_t at = 0, end; at < rle.size(); at = end + 1) {
        end = rle.find('\n', at);
        longest = std::max(longest, end - at);
    }
    EXPECT_LE(longest, 70u);
    EXPECT_GE(longest, 60u);
    EXPECT_TRUE(ReadPatternText(rle).cells == wide) << "read back as written";
}

// Where the lines break, as Golly breaks them: a line takes every run that keeps it within 70
// characters, the closing "!" included, and the run that would pass them starts the next line.
TEST(PatternTextTest, RleLinesBreakWhereTheNextRunWouldPassSeventyCharacters) {
    const auto times = [](const std::string& text, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += text;
        return out;
    };
    struct Case {
        const char* name;
        std::string row;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // Runs of one character: a line of 69 takes one more, a line of 70 none.
        {"single cells", times("o.", 70) + "o", {times("ob", 35), times("ob", 35), "o!"}},
        {"the end alone", "oo" + times(".o", 69), {"2o" + times("bo", 34), times("bo", 35), "!"}},
        // Runs of two: a line of 68 takes one more, a line of 69 none.
        {"pairs", times("oo..", 18) + "oo", {times("2o2b", 17) + "2o", "2b2o!"}},
        {"pairs after a single cell", "o" + times("..oo", 18), {"o" + times("2b2o", 17), "2b2o!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string expected = "x = " + std::to_string(c.row.size()) + ", y = 1, rule = B3/S23\n";
        for (const std::string& line : c.lines) expected += line + "\n";
        EXPECT_EQ(RleText(LayerFromRows({c.row}), "B3/S23"), expected);
    }
}

TEST(PatternTextTest, EveryFormatFromText) {
    const std::vector<std::string> glider = {".o.", "..o", "ooo"};
    struct Case {
        const char* name;
        const char* text;
        const char* rule;
    };
    const Case cases[] = {
        {"RLE with comments and a rule",
         "#N Glider\n#O Richard K. Guy\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n", "B3/S23"},
        {"RLE without a rule, blank lines before", "\n\nx=3,y=3\nbo$2bo$\n3o!", ""},
        {"RLE of another rule", "x = 3, y = 3, rule = B36/S23\nbo$2bo$3o!\n", "B36/S23"},
        {"Life 1.06", "#Life 1.06\n0 -1\n1 0\n-1 1\n0 1\n1 1\n", ""},
        {"Life 1.05", "#Life 1.05\n#D a glider\n#P -1 -1\n.*.\n..*\n***\n", ""},
        {"Life 1.05 without its header", "#P 0 0\n.*\n..*\n***\n", ""},
        // A later block clears the one cell an earlier one set: it is no part of the pattern.
        {"Life 1.05 whose blocks overlap", "#P -1 -1\n.*.\n..*\n***\n#P 5 5\n*\n#P 5 5\n.\n", ""},
        {"plain text", "!Name: Glider\n.O.\n..O\nOOO\n", ""},
        {"plain text without a comment", ".O.\n..O\nOOO", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextPattern p = ReadPatternText(c.text);
        EXPECT_TRUE(p.cells == LayerFromRows(glider));
        EXPECT_EQ(p.rule, c.rule);
    }
}

// Bad text gives the message of a bad file of its format; text with no live cell says so.
TEST(PatternTextTest, BadTextGivesThePatternFilesErrors) {
    struct Case {
        const char* text;
        int line;  // the line a file's error names; 0 for text with no live cell
    };
    const Case cases[] = {
        {"x = 3, y = 3\nbo$2b\x01o!\n", 2},
        {"#Life 1.06\n0 1\nzero one\n", 3},
        {"..O\n.X.\n", 2},
        {"x = 3, y = 3\n3b!\n", 0},
        {"", 0},
        {"#P 0 0\n*\n#P 0 0\n.\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Message error = testing::ThrownMessage([&] { ReadPatternText(c.text); });
        if (c.line == 0) {
            EXPECT_EQ(error, Message(K::PatternTextEmpty));
            continue;
        }
        EXPECT_EQ(error.Key(), K::PatternLine) << ::testing::PrintToString(error);
        ASSERT_EQ(error.Args().size(), 2u);
        EXPECT_EQ(error.Args()[0].Text(), std::to_string(c.line));
    }
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

const char kFarApart[] = "#Life 1.06\n0 0\n30000 30000\n";

// The limits on both sides: a pattern of exactly their size is read, one more cell either way is
// refused, naming both sizes.
TEST(PatternTextLimitsTest, APatternOfTheLimitsIsReadAndOneCellMoreIsRefused) {
    const char* glider = "x = 3, y = 3\nbo$2bo$3o!\n";
    const struct {
        PatternTextLimits limits;
        Message error;
    } cases[] = {
        {{3, 3}, Message::Text("<no error>")},
        {{2, 3}, Message(MessageKey::PatternLargerThanBoard, {3, 3, 2, 3})},
        {{3, 2}, Message(MessageKey::PatternLargerThanBoard, {3, 3, 3, 2})},
    };
    for (const auto& c : cases) {
        const Message error = testing::ThrownMessage([&] {
            EXPECT_EQ(ReadPatternText(glider, c.limits).cells.Columns(), 3);
        });
        EXPECT_EQ(error, c.error);
    }
}

// Two cells 30000 apart are refused by the limits at once: the board a file's import would make
// for them (60002 x 60002) is never asked for, however small the budget.
TEST(PatternTextLimitsTest, CellsFarApartAreRefusedByTheLimitsBeforeAnyLayerIsMade) {
    const testing::ScopedBoardBudget budget(BoardBytes(16, 16));
    EXPECT_EQ(testing::ThrownMessage([] {
                  ReadPatternText(kFarApart, {90, 90});
              }),
              Message(MessageKey::PatternLargerThanBoard, {30001, 30001, 90, 90}));
}

// The memory a pattern takes is its live cells' box at a bit a cell, weighed against the budget
// on both sides; the room a file's import would give it (twice as wide) plays no part, and neither
// do dead cells outside the box.
TEST(PatternTextLimitsTest, TheLiveCellsBoxIsWeighedAgainstTheBudgetOnBothSides) {
    const std::string wide = "#Life 1.06\n0 0\n30000 0\n";
    const int64_t layer = 30001 * 8;  // one word a column
    {
        const testing::ScopedBoardBudget budget(layer);
        const TextPattern p = ReadPatternText(wide);
        EXPECT_EQ(p.cells.Columns(), 30001);
        EXPECT_EQ(p.cells.Rows(), 1);
        EXPECT_EQ(testing::SetCells(p.cells), (std::set<std::pair<int, int>>{{0, 0}, {30000, 0}}));
    }
    {
        const testing::ScopedBoardBudget budget(layer - 1);
        EXPECT_EQ(testing::ThrownMessage([&] { ReadPatternText(wide); }),
                  Message(MessageKey::PatternBeyondMemory, {30001, 1, 1, 0}));
    }
    const testing::ScopedBoardBudget budget(8);
    EXPECT_EQ(ReadPatternText("x = 1, y = 1\n2000000000bo!").cells.Columns(), 1);
}

// A multi-state text keeps its dying cells in planes of every state it writes, in the box of its
// live and dying cells (the dying column on the left widens it); one whose letters are all live or
// empty is one bit a cell, as a two-state pattern.
TEST(PatternTextTest, MultiStateTextKeepsItsDyingCellsInTheirStates) {
    // Row 0: empty, live, state 2; row 1: state 6, two empty, live.
    const TextPattern p = ReadPatternText("x = 4, y = 2, rule = /2/7\n.AB$F2.A!\n");
    EXPECT_EQ(p.rule, "/2/7");
    ASSERT_EQ(p.cells.Columns(), 4);
    ASSERT_EQ(p.cells.Rows(), 2);
    EXPECT_EQ(p.states, 7);
    EXPECT_EQ(p.ages.size(), 3u) << "ages up to 5: three planes";
    EXPECT_EQ(testing::SetCells(p.cells), (std::set<std::pair<int, int>>{{1, 0}, {3, 1}}));
    Board board;
    ResizeBoard(board, 4, 2);
    SetBoardStates(board, 7);
    DrawPattern(board, p, 0, 0);
    const int expected[2][4] = {{0, 1, 2, 0}, {6, 0, 0, 1}};
    for (int32_t r = 0; r < 2; ++r)
        for (int32_t c = 0; c < 4; ++c)
            EXPECT_EQ(CellState(board, c, r), expected[r][c]) << c << "," << r;

    const TextPattern live = ReadPatternText("x = 3, y = 1, rule = /2/3\n.2A!\n");
    EXPECT_TRUE(live.ages.empty());
    EXPECT_EQ(live.states, 2);
    EXPECT_EQ(live.cells.Columns(), 2);
}

// The planes of a multi-state text are weighed with its cells: a box of one word a column takes a
// layer and two planes (states up to 4), on both sides of the budget.
TEST(PatternTextLimitsTest, TheStatesPlanesAreWeighedWithTheCells) {
    const std::string text = "x = 30001, y = 1, rule = /2/5\nA29999.D!\n";
    const int64_t layers = 3 * 30001 * 8;
    {
        const testing::ScopedBoardBudget budget(layers);
        const TextPattern p = ReadPatternText(text);
        EXPECT_EQ(p.cells.Columns(), 30001);
        EXPECT_EQ(p.ages.size(), 2u);
    }
    const testing::ScopedBoardBudget budget(layers - 1);
    EXPECT_EQ(testing::ThrownMessage([&] { ReadPatternText(text); }),
              Message(MessageKey::PatternBeyondMemory, {30001, 1, 1, 0}));
}

// Bytes that are no pattern give a message of a line at most, with nothing in it a terminal or
// a text box would act on.
TEST(PatternTextLimitsTest, RandomBytesGiveAMessageOfALineAtMost) {
    std::string bytes(1 << 20, '\0');
    RandomGenerator random;
    for (char& c : bytes) c = static_cast<char>(random.NextInt(256));
    // A "#P" line makes it Life 1.05, whose offset is quoted.
    bytes.replace(1000, 4, "\n#P ");
    const Message message = testing::ThrownMessage([&] { ReadPatternText(bytes); });
    EXPECT_EQ(message.Key(), MessageKey::NotInteger) << ::testing::PrintToString(message);
    // The text as shown: its length and its bytes are what a terminal or a text box gets.
    const std::string error = message.Russian();
    EXPECT_LT(error.size(), 300u);
    for (const char c : error) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << error;
}

// Both reading and writing tell their progress, twice through, and give up when told to.
TEST(PatternTextProgressTest, ReadingAndWritingTellTheirWayAndGiveUpWhenTold) {
    TBoolField layer(300, 200);
    for (int32_t c = 0; c < 300; ++c) layer[c][(c * 7) % 200] = true;
    std::vector<std::pair<int64_t, int64_t>> heard;
    const ReadProgress listen = [&](int64_t done, int64_t total) {
        heard.emplace_back(done, total);
        return true;
    };
    const std::string rle = RleText(layer, "B3/S23", &listen);
    ASSERT_EQ(heard.size(), 400u);  // every row of both passes
    EXPECT_EQ(heard.front(), (std::pair<int64_t, int64_t>{0, 400}));
    EXPECT_EQ(heard.back(), (std::pair<int64_t, int64_t>{399, 400}));
    EXPECT_EQ(rle, RleText(layer, "B3/S23"));

    std::string big = "x = 1, y = 1\n";
    while (big.size() < (size_t{3} << 20)) big += "#C a comment line\n";
    big += "o!";
    heard.clear();
    EXPECT_EQ(ReadPatternText(big, {}, &listen).cells.Columns(), 1);
    ASSERT_GE(heard.size(), 3u);
    for (size_t k = 1; k < heard.size(); ++k) {
        EXPECT_GT(heard[k].first, heard[k - 1].first);
        EXPECT_EQ(heard[k].second, static_cast<int64_t>(big.size()));
    }
    EXPECT_GE(heard.back().first, static_cast<int64_t>(big.size()) - (int64_t{2} << 20));

    const ReadProgress stop = [](int64_t, int64_t) { return false; };
    EXPECT_THROW(RleText(layer, "B3/S23", &stop), StepCancelled);
    EXPECT_THROW(ReadPatternText(big, {}, &stop), StepCancelled);
}

// Golly's letters for the states, at the edges of each range of letters.
TEST(PatternStatesTest, EachStateHasGollysLetters) {
    const std::pair<int, const char*> cases[] = {{0, "."},   {1, "A"},    {2, "B"},    {24, "X"},
                                                 {25, "pA"}, {48, "pX"},  {49, "qA"},  {72, "qX"},
                                                 {73, "rA"}, {240, "xX"}, {241, "yA"}, {255, "yO"}};
    for (const auto& [state, letters] : cases) EXPECT_EQ(RleStateLetters(state), letters) << state;
}

// Every state from 0 to 255 written as multi-state RLE reads back into a board of 256 states as it
// was, and into any board under the rule it names, which gives the board its states; without the
// rule, a board of fewer states keeps the states it has, and one of two its live cells alone.
TEST(PatternStatesTest, MultiStateRleReadsBackStateForState) {
    Board board;
    ResizeBoard(board, 256, 3);
    SetBoardStates(board, 256);
    RandomGenerator random;
    for (int32_t c = 0; c < 256; ++c) {
        SetCellState(board, c, 0, c);
        SetCellState(board, c, 2, static_cast<int>(random.NextInt(256)));
    }
    const std::string rle = RleStatesText(board, "345/2/256");
    EXPECT_EQ(rle.substr(0, rle.find('\n')), "x = 256, y = 3, rule = 345/2/256");
    EXPECT_NE(rle.find(".ABCDEFGHIJKLMNOPQRSTUVWXpApBpC"), std::string::npos) << rle;
    std::string runs = rle;
    std::erase(runs, '\n');
    EXPECT_NE(runs.find("yNyO2$"), std::string::npos) << rle;
    std::string bare = rle;
    bare.erase(bare.find(", rule"), bare.find('\n') - bare.find(", rule"));
    for (const auto& [states, text] : {std::pair{256, bare}, {25, bare}, {2, bare}, {2, rle}}) {
        Board read;
        ResizeBoard(read, 256, 3);
        SetBoardStates(read, states);
        // Cells the pattern leaves empty lose what they held: a dying cell of the board's own.
        if (states > 2) SetCellState(read, 255, 1, 2);
        ImportRlePattern(read, text);
        EXPECT_EQ(read.States, text == rle ? 256 : states);
        // The pattern's centre is the board's, which grows to give it room on every side.
        const int32_t left = read.ColCount / 2 - 128, top = read.RowCount / 2 - 1;
        for (int32_t c = 0; c < 256; ++c)
            for (int32_t r = 0; r < 3; ++r) {
                const int want = CellState(board, c, r);
                const int kept = read.States == 2 ? (want == 1) : want < read.States ? want : 0;
                ASSERT_EQ(CellState(read, left + c, top + r), kept)
                    << read.States << ": " << c << "," << r;
            }
    }
}

// Counts go before the pair of letters; "b" and "." are empty, "o" and "A" live, and a letter "p"
// to "y" of no pair is live as any other letter.
TEST(PatternStatesTest, RunsOfPairedLettersAndTheTwoStateLetters) {
    Board board;
    ResizeBoard(board, 8, 2);
    SetBoardStates(board, 100);
    ImportRlePattern(board, "x = 8, y = 2, rule = 345/2/100\n2pB.bo3B$qXp$!\n");
    const std::vector<int> want = {26, 26, 0, 0, 1, 2, 2, 2, 72, 1, 0, 0, 0, 0, 0, 0};
    std::vector<int> got;
    const int32_t left = board.ColCount / 2 - 4, top = board.RowCount / 2 - 1;
    for (int32_t r = top; r < top + 2; ++r)
        for (int32_t c = left; c < left + 8; ++c) got.push_back(CellState(board, c, r));
    EXPECT_EQ(got, want);
}
}  // namespace
}  // namespace orvane
