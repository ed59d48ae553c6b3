// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the Life 1.05 pattern import: the offsets of "#P" lines, placement around the board's
// centre, the board's growth and the patterns that must be refused without changing anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/numtext.h"
#include "core/random.h"
#include "files/life_pattern.h"
#include "files_test_support.h"
#include "support/board_budget.h"

namespace {
// A sanitizer's operator new stops the program on a failed allocation instead of throwing
// bad_alloc, whatever its options say, so the memory test runs only in the plain build.
bool AllocatorFailuresThrow() {
#if defined(ORVANE_SANITIZED)
    return false;
#else
    return true;
#endif
}
}  // namespace

namespace orvane {
namespace {

using testing::CrLf;
using testing::FileFixture;
using testing::EditBoard;
using testing::EditState;

using testing::SetCells;

using K = MessageKey;

Message ImportError(Session& s, const std::string& bytes) {
    return testing::ThrownMessage([&] {
        EditBoard(s, [&](Board& b) { return ImportLifePattern(b, bytes); });
    });
}

Message NotInteger(const char* text) { return Message(K::NotInteger, {text}); }

// A control line and the two numbers expected from it: x counts columns and y counts rows from the
// board's centre, and both may be negative.
struct OffsetCase {
    std::string line;
    int32_t x, y;
};

class PatternOffsetTest : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(PatternOffsetTest, ReadsBothOffsets) {
    const PatternOffset o = ReadPatternOffset(GetParam().line);
    EXPECT_EQ(o.x, GetParam().x);
    EXPECT_EQ(o.y, GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PatternOffsetTest,
    ::testing::Values(OffsetCase{"#P -3 -2", -3, -2}, OffsetCase{"#P 5 7 anything", 5, 7},
                      OffsetCase{"#P 12 +4", 12, 4},
                      OffsetCase{"#Px3 4", 3, 4},  // position 3 is not looked at
                      OffsetCase{"#P 0 -0", 0, 0},
                      OffsetCase{"#P -2147483648 2147483647", INT32_MIN, INT32_MAX}));

struct BadOffsetCase {
    std::string line;
    Message message;
};

class BadPatternOffsetTest : public ::testing::TestWithParam<BadOffsetCase> {};

TEST_P(BadPatternOffsetTest, FailsWithTheConversionError) {
    try {
        ReadPatternOffset(GetParam().line);
        FAIL() << "no error for " << GetParam().line;
    } catch (const ConvertError& e) {
        EXPECT_EQ(MessageOf(e), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadPatternOffsetTest,
    ::testing::Values(BadOffsetCase{"#P -3  -2", NotInteger("")},
                      BadOffsetCase{"#P", NotInteger("")}, BadOffsetCase{"#P ", NotInteger("")},
                      BadOffsetCase{"#P 12", NotInteger("")},
                      BadOffsetCase{"#P  1 2", NotInteger("")},
                      BadOffsetCase{"#P a 1", NotInteger("a")},
                      BadOffsetCase{"#P 1 2x 3", NotInteger("2x")},
                      BadOffsetCase{"#P 2147483648 0", NotInteger("2147483648")}));

TEST(LifePatternTest, GliderLandsAroundTheCentre) {
    FileFixture f(FieldKindId::Life);
    EditBoard(f.session, [&](Board& b) {
        return ImportLifePattern(b, CrLf({"#Life 1.05", "#P -1 -1", ".*.", "..*", "***"}));
    });
    EXPECT_EQ(f.session.board().ColCount, 90);
    EXPECT_EQ(f.session.board().RowCount, 90);
    const std::set<std::pair<int, int>> expected = {
        {45, 44}, {46, 45}, {44, 46}, {45, 46}, {46, 46}};
    EXPECT_EQ(SetCells(f.session.board().Cells), expected);
    EXPECT_EQ(f.session.board().Trail.Count(), 0);
}

// With no "#P" line the offset is 0 0, so the first character goes to the centre cell itself and
// the pattern extends right and down from it. The lines here end in a bare LF and differ in
// length, and the last has no line end.
TEST(LifePatternTest, PatternWithoutPlacementStartsAtTheCentre) {
    FileFixture f(FieldKindId::Potential);
    EditBoard(f.session, [&](Board& b) { return ImportLifePattern(b, "**\n.*\n*"); });
    const std::set<std::pair<int, int>> expected = {{45, 45}, {46, 45}, {46, 46}, {45, 47}};
    EXPECT_EQ(SetCells(f.session.board().Cells), expected);
    EXPECT_FALSE(f.session.PotentialField()->Bodies.has_value());
}

TEST(LifePatternTest, FarLeftBlockWidensTheBoard) {
    FileFixture f(FieldKindId::Life);
    EditBoard(f.session, [&](Board& b) {
        return ImportLifePattern(b, CrLf({"#P -60 -2", "**********"}));
    });
    EXPECT_EQ(f.session.board().ColCount, 140);
    EXPECT_EQ(f.session.board().RowCount, 90);
    std::set<std::pair<int, int>> expected;
    for (int c = 10; c <= 19; ++c) expected.insert({c, 43});
    EXPECT_EQ(SetCells(f.session.board().Cells), expected);
}

TEST(LifePatternTest, TallBlockBelowGrowsTheRows) {
    FileFixture f(FieldKindId::Life);
    // y = 50 and two rows: H = 2 * 52 = 104; cy = 52, rows 102 and 103.
    EditBoard(f.session, [&](Board& b) {
        return ImportLifePattern(b, CrLf({"#P 0 50", "*", "*"}));
    });
    EXPECT_EQ(f.session.board().ColCount, 90);
    EXPECT_EQ(f.session.board().RowCount, 104);
    const std::set<std::pair<int, int>> expected = {{45, 102}, {45, 103}};
    EXPECT_EQ(SetCells(f.session.board().Cells), expected);
}

// 91 / 2 is rounded down to 45, which counted from zero is the exact middle, with 45 cells on
// either side.
TEST(LifePatternTest, OddBoardHasItsCentreAtTheLowerHalf) {
    FileFixture f(FieldKindId::Life);
    f.session.Resize(91, 91);
    EditBoard(f.session, [&](Board& b) { return ImportLifePattern(b, CrLf({"#P 0 0", "*"})); });
    EXPECT_EQ(SetCells(f.session.board().Cells), (std::set<std::pair<int, int>>{{45, 45}}));
}

TEST(LifePatternTest, ImportOverADrawnBoardTouchesOnlyThePatternsCharacters) {
    FileFixture f(FieldKindId::Life);
    Session& s = f.session;
    EditState(s, [](SessionState& state) {
        state.board.Cells.Fill(1);
        state.board.Trail[45][45] = 1;
        state.StepNo = 3;
    });
    EditBoard(s, [&](Board& b) {
        return ImportLifePattern(b, CrLf({"#P 0 0", ".*.", "..", "", "*"}));
    });
    TBoolField expected(90, 90);
    expected.Fill(1);
    expected[45][45] = 0;
    expected[47][45] = 0;
    expected[45][46] = 0;
    expected[46][46] = 0;
    EXPECT_EQ(s.board().Cells, expected);
    EXPECT_EQ(s.board().Trail.Count(), 1);
    EXPECT_EQ(s.StepNo(), 3);
    for (int p = 0; p < StatusPanelCount; ++p)
        EXPECT_EQ(f.window.status[p], kInitialStatusTexts[p]);
}

TEST(LifePatternTest, OtherControlLinesChangeNothingAndAnyCharacterButDotLives) {
    FileFixture f(FieldKindId::Life);
    EditBoard(f.session, [&](Board& b) { b.Cells[45][47] = 1; });
    EditBoard(f.session, [&](Board& b) {
        return ImportLifePattern(b, CrLf({"#Life 1.05", "#D a glider", "#N", "#R 23/3", "#p 1 1",
                                          "#", "OO O", "x\r."}));
    });
    // A CR alone ends a line as a LF does: "x\r." is the row "x" and below it the row ".", whose
    // dot clears the cell drawn there.
    const std::set<std::pair<int, int>> expected = {
        {45, 45}, {46, 45}, {47, 45}, {48, 45}, {45, 46}};
    EXPECT_EQ(SetCells(f.session.board().Cells), expected);
    EXPECT_EQ(f.session.board().ColCount, 90);
}

TEST(LifePatternTest, EmptyLineSkipsABoardRow) {
    FileFixture f(FieldKindId::Life);
    EditBoard(f.session, [&](Board& b) { b.Cells[45][46] = 1; });
    EditBoard(f.session,
              [&](Board& b) { return ImportLifePattern(b, "#P 0 0\r\n*\r\n\r\n**\r\n"); });
    const std::set<std::pair<int, int>> expected = {{45, 45}, {45, 46}, {45, 47}, {46, 47}};
    EXPECT_EQ(SetCells(f.session.board().Cells), expected);
}

TEST(LifePatternTest, SeveralBlocksArePlacedByTheirOwnOffsets) {
    FileFixture f(FieldKindId::Life);
    EditBoard(f.session, [&](Board& b) {
        return ImportLifePattern(b, CrLf({"*", "#P 3 -4", "*.*", "#P -10 20", "*"}));
    });
    const std::set<std::pair<int, int>> expected = {{45, 45}, {48, 41}, {50, 41}, {35, 65}};
    EXPECT_EQ(SetCells(f.session.board().Cells), expected);
}

using testing::ExpectBoardUnchanged;

// Blocks that overlap, rows across many strips of 64 board rows, in any order: each character is
// put where the format says, a later one over an earlier one, as the file's own rule reads it
// character by character on a sprayed board.
TEST(LifePatternTest, OverlappingBlocksEndAsCharacterByCharacterPlacementLeavesThem) {
    RandomGenerator random;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        std::string file = "#Life 1.05\n";
        struct Row {
            int64_t x, y;
            std::string text;
        };
        std::vector<Row> rows;
        int64_t width = 0, height = 0;
        for (int block = 0; block < 6; ++block) {
            const int32_t bx = random.NextInt(300) - 150, by = random.NextInt(300) - 150;
            file += "#P " + std::to_string(bx) + " " + std::to_string(by) + "\n";
            const int count = random.NextInt(80);
            for (int k = 0; k < count; ++k) {
                std::string text;
                for (int n = random.NextInt(140); n > 0; --n) text += random.NextInt(2) ? '*' : '.';
                file += text + "\n";
                rows.push_back({bx, int64_t{by} + k, text});
                width = std::max<int64_t>(width,
                                          2 * (std::abs(bx) + static_cast<int64_t>(text.size())));
                height = std::max<int64_t>(height, 2 * (std::abs(by) + k + 1));
            }
        }
        FileFixture f(FieldKindId::Life);
        f.session.Spray();
        Board expected = f.session.board();
        ResizeBoard(expected, std::max<int32_t>(90, static_cast<int32_t>(width)),
                    std::max<int32_t>(90, static_cast<int32_t>(height)));
        for (const Row& row : rows)
            for (size_t i = 0; i < row.text.size(); ++i)
                expected.Cells[static_cast<int32_t>(expected.ColCount / 2 + row.x +
                                                    static_cast<int64_t>(i))]
                              [static_cast<int32_t>(expected.RowCount / 2 + row.y)] = row.text[i] !=
                                                                                      '.';
        EditBoard(f.session, [&](Board& b) { return ImportLifePattern(b, file); });
        ASSERT_EQ(f.session.board().ColCount, expected.ColCount);
        ASSERT_EQ(f.session.board().RowCount, expected.RowCount);
        EXPECT_TRUE(f.session.board().Cells == expected.Cells);
    }
}

TEST(LifePatternTest, UnreadableOffsetChangesNothing) {
    FileFixture f(FieldKindId::Life);
    EditBoard(f.session, [&](Board& b) { b.Cells[1][2] = 1; });
    const Board before = f.session.board();
    // The good rows before the bad line are not placed either: the first pass fails first.
    EXPECT_EQ(ImportError(f.session, CrLf({"#P 0 0", "****", "#P -3  -2", "*"})), NotInteger(""));
    ExpectBoardUnchanged(f.session, before);
    EXPECT_EQ(ImportError(f.session, CrLf({"#P 10", "*"})), NotInteger(""));
    ExpectBoardUnchanged(f.session, before);
}

struct HugeCase {
    const char* name;
    std::string pattern;
    Message message;
};

class HugePatternTest : public ::testing::TestWithParam<HugeCase> {};

TEST_P(HugePatternTest, IsRefusedBeforeAnythingChanges) {
    FileFixture f(FieldKindId::Life);
    EditBoard(f.session, [&](Board& b) { b.Cells[7][7] = 1; });
    const Board before = f.session.board();
    EXPECT_EQ(ImportError(f.session, GetParam().pattern), GetParam().message);
    ExpectBoardUnchanged(f.session, before);
}

// A pattern that needs a board of columns by rows, a side beyond the largest one.
Message NoRoom(const char* columns, const char* rows) {
    return Message(K::PatternTooLarge, {columns, rows, 2147483647});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HugePatternTest,
    ::testing::Values(
        HugeCase{"WidestOffset", CrLf({"#P 2147483647 0", "*"}), NoRoom("4294967296", "2")},
        HugeCase{"MostNegativeOffset", CrLf({"#P -2147483648 0", ""}), NoRoom("4294967296", "2")},
        HugeCase{"JustTooWide", CrLf({"#P 1073741823 0", "**"}), NoRoom("2147483650", "2")},
        HugeCase{"TooTall", CrLf({"#P 0 1073741823", "*"}), NoRoom("2", "2147483648")},
        HugeCase{"LowestOffset", CrLf({"#P 0 -2147483648", "*"}), NoRoom("2", "4294967298")}),
    [](const auto& info) { return std::string(info.param.name); });

// The budget is exactly what a 1000 by 1000 board takes, so the last import stands right on the
// limit.
TEST(LifePatternTest, GrowthIsWeighedByTheOneMemoryCheck) {
    const testing::ScopedBoardBudget budget(BoardBytes(1000, 1000));
    FileFixture f(FieldKindId::Life);
    EditBoard(f.session, [&](Board& b) { b.Cells[7][7] = 1; });
    // The refused pattern needs 2 * (1073741822 + 1) = 2147483646 columns, one below the largest
    // side, so only the memory check can stop it. Its message gives 90 rows, the height the grown
    // board would keep.
    const Board before = f.session.board();
    // Within the sides a board may have, but not within the memory.
    EXPECT_EQ(ImportError(f.session, CrLf({"#P 1073741822 0", "*"})),
              testing::NoRoomMessage(2147483646, 90));
    ExpectBoardUnchanged(f.session, before);
    // A pattern that needs a 1000 by 1000 board still fits.
    EditBoard(f.session, [&](Board& b) { return ImportLifePattern(b, CrLf({"#P 499 499", "*"})); });
    // 2 * (499 + 1) = 1000 on both sides, so a board that needs precisely the whole budget is
    // accepted.
    EXPECT_EQ(f.session.board().ColCount, 1000);
    EXPECT_EQ(f.session.board().RowCount, 1000);
}

TEST(LifePatternTest, MemoryThatCannotBeHadIsReportedAndChangesNothing) {
    if (!AllocatorFailuresThrow())
        GTEST_SKIP() << "the sanitizers abort on an impossible allocation";
    const testing::ScopedBoardBudget unlimited(INT64_MAX);
    FileFixture f(FieldKindId::Life);
    EditBoard(f.session, [&](Board& b) { b.Cells[3][3] = 1; });
    const Board before = f.session.board();
    // 2^31 - 2 squared bytes in each layer is far beyond any machine.
    EXPECT_EQ(ImportError(f.session, CrLf({"#P 1073741822 1073741822", "*"})),
              Message(K::BoardNoMemory, {2147483646, 2147483646}));
    ExpectBoardUnchanged(f.session, before);
}

TEST(LifePatternTest, BoardFileReadAsPatternUsesItsLinesAsRows) {
    FileFixture f(FieldKindId::Life);
    EditBoard(f.session, [&](Board& b) {
        return ImportLifePattern(b, CrLf({"3", "2", "100", "001"}));
    });
    const std::set<std::pair<int, int>> expected = {{45, 45}, {45, 46}, {45, 47}, {46, 47},
                                                    {47, 47}, {45, 48}, {46, 48}, {47, 48}};
    EXPECT_EQ(SetCells(f.session.board().Cells), expected);
}

}  // namespace
}  // namespace orvane
