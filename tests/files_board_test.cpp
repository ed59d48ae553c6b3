// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the board file: the writer's exact text, the reader's handling of sizes, rows, the
// potential section and its faults, and the round trip.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/numtext.h"
#include "files/board_file.h"
#include "files_test_support.h"
#include "support/board_budget.h"
#include "support/board_text.h"

namespace orvane {
namespace {

using testing::CrLf;
using testing::FileFixture;
using testing::EditBoard;
using testing::EditState;
using testing::RowsOf;
using testing::SplitCrLf;
using K = MessageKey;

// Makes the session's board 3 by 2 with cells (0, 0) and (2, 1).
void DrawSmallBoard(Session& s) {
    // The resize comes first, because the cell at column 2, row 1 belongs to the new size. Layers
    // are indexed column first, while the file goes row by row, so these two cells come out as the
    // lines "100" and "001".
    s.Resize(3, 2);
    EditBoard(s, [&](Board& b) {
        b.Cells.Fill(0);
        b.Cells[0][0] = 1;
        b.Cells[2][1] = 1;
    });
}

// What a file's reader must report when it throws.
Message LoadError(Session& s, const std::string& bytes) {
    return testing::ThrownMessage([&] { testing::LoadBoardText(s, bytes); });
}

// The messages of a file that ends too early: the layer broken off in its row, the line missing.
Message Ended(Message what) { return Message(K::FileEndedEarly, {std::move(what)}); }
Message BrokenOff(const char* layer, int row, int rows) {
    return Ended(Message(K::LayerBrokenOff, {layer, row, rows}));
}
Message NoLine(int line, MessageArg what) { return Ended(Message(K::MissingLine, {line, what})); }
Message BodyPart(int index, int count, MessageArg part) {
    return Message(K::BodyPart, {index, count, std::move(part)});
}
Message NotInteger(const char* text) { return Message(K::NotInteger, {text}); }
Message NotFloat(const char* text) { return Message(K::NotFloat, {text}); }
Message BadSize(const char* columns, const char* rows) {
    return Message(K::BoardFileBadSize, {columns, rows});
}

// A potential field as after its first step: one body, step 1, a marked cell.
void GivePotentialState(Session& s) {
    // Expects a board of at least one column and two rows, since it marks Trail at column 0, row
    // 1. With the 3 by 2 board that mark becomes the Trail rows "000" and "100". The numbers mix
    // plain fractions, such as 2.5 and -0.375, with 1e-5 and -1.5e20, which the writer puts in
    // exponent form.
    EditState(s, [](SessionState& state) {
        PotentialState& f = state.Potential;
        f.G = 2.5;
        f.Time = 0.125;
        // Bodies is an optional, and emplace makes it hold an empty list. Without this the field
        // would look like one that has not yet stepped, and the push_back below would have no list
        // to work on.
        f.Bodies.emplace();
        // The arguments are X, Y, VX, VY, mass, name and colour. The file uses another order, with
        // name and colour ahead of the position, so the two lists cannot be compared place by
        // place.
        CObj body(1, 0, -0.75, 3, 1.5, "Sun", 255);
        body.SX = 0.25;
        body.SY = -0.375;
        body.AX = 1e-5;
        body.AY = -1.5e20;
        f.Bodies->push_back(body);
        state.board.Trail[0][1] = 1;
        state.StepNo = 1;
    });
}

// Gives the session a step number that differs from the one in the file or from the starting one,
// so a test can tell a number that was kept from one that was loaded or reset.
void SetStepNo(Session& s, int32_t stepNo) {
    EditState(s, [&](SessionState& state) { state.StepNo = stepNo; });
}

class BoardFileTest : public ::testing::Test {};

// The column count comes before the row count, then one line for each row. The last row ends in CR
// LF too, and nothing follows it for Life.
TEST_F(BoardFileTest, LifeBoardIsWrittenAsFourCrLfLines) {
    FileFixture f(FieldKindId::Life);
    DrawSmallBoard(f.session);
    EXPECT_EQ(testing::SavedText(f.session), "3\r\n2\r\n100\r\n001\r\n");
}

TEST_F(BoardFileTest, PotentialFieldBeforeItsFirstStepWritesOnlyTheCells) {
    FileFixture f(FieldKindId::Potential);
    DrawSmallBoard(f.session);
    EditBoard(f.session,
              [&](Board& b) { b.Trail[1][1] = 1; });  // marks alone do not make the section
    EditState(f.session, [](SessionState& state) { state.Potential.G = 7; });
    EXPECT_EQ(testing::SavedText(f.session), "3\r\n2\r\n100\r\n001\r\n");
}

TEST_F(BoardFileTest, GravityBoardWithBodiesInAnOldPotentialFieldWritesOnlyTheCells) {
    FileFixture f(FieldKindId::Potential);
    DrawSmallBoard(f.session);
    GivePotentialState(f.session);
    // The section depends on the kind that is current when the file is written. The bodies, the
    // step number and the mark set just above do not bring it out once Gravity is selected.
    f.session.SelectFieldKind(FieldKindId::Gravity);
    EXPECT_EQ(testing::SavedText(f.session), "3\r\n2\r\n100\r\n001\r\n");
}

TEST_F(BoardFileTest, PotentialSectionFollowsTheCellsWithEveryField) {
    FileFixture f(FieldKindId::Potential);
    DrawSmallBoard(f.session);
    GivePotentialState(f.session);
    EditState(f.session,
              [](SessionState& state) { state.Potential.Bodies->front().Color = clBackground; });
    const std::vector<std::string> expected = {
        "3",     "2",         "100",   "001",       // size and Cells
        "000",   "100",                             // Trail
        "2,5",   " 1",        "0,125", "1",         // G, step, time, bodies
        "Sun",   "-16777215", "1",     "0",         // name, colour (signed), X, Y
        "-0,75", "3",         "1,5",                // VX, VY, mass
        "0,25",  "-0,375",    "1E-5",  "-1,5E20"};  // SX, SY, AX, AY
    EXPECT_EQ(SplitCrLf(testing::SavedText(f.session)), expected);
}

TEST_F(BoardFileTest, WriterUsesTheSessionsDecimalSeparator) {
    FileFixture f(FieldKindId::Potential);
    DrawSmallBoard(f.session);
    GivePotentialState(f.session);
    f.session.SetFormat({'.'});
    const std::vector<std::string> lines = SplitCrLf(testing::SavedText(f.session));
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[6], "2.5");
    EXPECT_EQ(lines[8], "0.125");
    EXPECT_EQ(lines[14], "-0.75");
}

TEST_F(BoardFileTest, FileAfterOneRealPotentialStep) {
    FileFixture f(FieldKindId::Potential);
    Session& s = f.session;
    EditBoard(s, [&](Board& b) { b.Cells[10][20] = 1; });
    f.window.queryAnswers = {"3"};
    f.window.pointAnswers = {{"Star", testing::PointAnswer::Ok},
                             {"", testing::PointAnswer::Ok},
                             {"2", testing::PointAnswer::Ok},
                             {"0,5", testing::PointAnswer::Ok},
                             {"0", testing::PointAnswer::Ok}};
    f.window.colorAnswers = {0x00FF00};
    s.DoStep(StepSettings::From(f.window));
    ASSERT_EQ(s.StepNo(), 1);
    ASSERT_TRUE(s.PotentialField()->Bodies.has_value());
    ASSERT_EQ(s.PotentialField()->Bodies->size(), 1u);
    const CObj& b = s.PotentialField()->Bodies->front();

    const std::vector<std::string> lines = SplitCrLf(testing::SavedText(s));
    ASSERT_EQ(lines.size(), 2u + 90u + 90u + 4u + 11u);
    const std::vector<std::string> trailRows = RowsOf(s.board().Trail);
    for (int r = 0; r < 90; ++r) {
        EXPECT_EQ(lines[2 + r], RowsOf(s.board().Cells)[r]) << "Cells row " << r;
        EXPECT_EQ(lines[92 + r], trailRows[r]) << "Trail row " << r;
    }
    const std::vector<std::string> tail(lines.begin() + 182, lines.end());
    const NumberFormat n = s.Format();
    const std::vector<std::string> expected = {"3",
                                               " 1",
                                               FloatToStr(s.PotentialField()->Time, n),
                                               "1",
                                               "Star",
                                               "65280",
                                               IntToStr(b.X),
                                               IntToStr(b.Y),
                                               FloatToStr(b.VX, n),
                                               FloatToStr(b.VY, n),
                                               "2",
                                               FloatToStr(b.SX, n),
                                               FloatToStr(b.SY, n),
                                               FloatToStr(b.AX, n),
                                               FloatToStr(b.AY, n)};
    EXPECT_EQ(tail, expected);
    EXPECT_EQ(b.VX, 0.5);
}

TEST_F(BoardFileTest, RoundTripRestoresEveryFieldToFifteenDigits) {
    FileFixture source(FieldKindId::Potential);
    Session& s = source.session;
    s.Resize(7, 5);
    EditBoard(s, [&](Board& b) {
        b.Cells[6][4] = 1;
        b.Cells[0][2] = 1;
        b.Trail[3][3] = 1;
    });
    CObj a(-3, 700, 0.1 + 0.2, -1e-300, -2.5, "\xD1\xEE\xEB\xED\xF6\xE5 1", 0x123456);
    a.SX = 0.49999999999999994;
    a.SY = -1.0 / 7.0;
    a.AX = 6.02214076e23;
    a.AY = -0.0001;
    CObj b(2, 3, 0, 0, 1e-5, "", clBtnFace);
    EditState(s, [&](SessionState& state) {
        state.StepNo = 1234567;
        state.Potential.G = 1.0 / 3.0;
        state.Potential.Time = 98765.4321e-3;
        state.Potential.Bodies = {a, b};
    });
    const CovGravityTrue& field = *s.PotentialField();
    const std::string text = testing::SavedText(s);

    FileFixture target(FieldKindId::Potential);
    Session& t = target.session;
    t.Resize(7, 5);
    EditState(t, [](SessionState& state) {
        state.board.Trail.Fill(1);
        // A stale cluster must not survive the load.
        state.Potential.Clusters.emplace_back();
    });
    ASSERT_EQ(t.PotentialField()->Clusters.Items.size(), 1u);
    t.SetFormat({'.'});  // reading does not depend on the separator of the writer
    testing::LoadBoardText(t, text);

    EXPECT_EQ(t.board().ColCount, 7);
    EXPECT_EQ(t.board().RowCount, 5);
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 5; ++r) {
            EXPECT_EQ(t.board().Cells[c][r], s.board().Cells[c][r]) << c << "," << r;
            EXPECT_EQ(t.board().Trail[c][r], s.board().Trail[c][r]) << c << "," << r;
        }
    EXPECT_EQ(t.StepNo(), 1234567);
    const CovGravityTrue& back = *t.PotentialField();
    const auto rounded = [](double v) { return StrToFloat(FloatToStr(v, NumberFormat{','})); };
    EXPECT_EQ(back.G, rounded(field.G));
    EXPECT_NEAR(back.G, 1.0 / 3.0, 1e-15);
    EXPECT_EQ(back.Time, rounded(field.Time));
    EXPECT_TRUE(back.Clusters.Items.empty());
    ASSERT_TRUE(back.Bodies.has_value());
    ASSERT_EQ(back.Bodies->size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const CObj& want = (*field.Bodies)[i];
        const CObj& got = (*back.Bodies)[i];
        EXPECT_EQ(got.Name, want.Name);
        EXPECT_EQ(got.Color, want.Color);
        EXPECT_EQ(got.X, want.X);
        EXPECT_EQ(got.Y, want.Y);
        EXPECT_EQ(got.VX, rounded(want.VX));
        EXPECT_EQ(got.VY, rounded(want.VY));
        EXPECT_EQ(got.Mass, rounded(want.Mass));
        EXPECT_EQ(got.SX, rounded(want.SX));
        EXPECT_EQ(got.SY, rounded(want.SY));
        EXPECT_EQ(got.AX, rounded(want.AX));
        EXPECT_EQ(got.AY, rounded(want.AY));
    }
    // 0.1 + 0.2 is 0.30000000000000004: fifteen digits bring back 0.3.
    EXPECT_EQ((*back.Bodies)[0].VX, 0.3);
    // Writing what was read gives the same text again.
    t.SetFormat({','});
    EXPECT_EQ(testing::SavedText(t), text);
}

TEST_F(BoardFileTest, LoadingWritesStepAndTimePanels) {
    FileFixture f(FieldKindId::Potential);
    testing::LoadBoardText(f.session, CrLf({"1", "1", "0", "1", "1,5", " 42", "123,456", "0"}));
    EXPECT_EQ(f.window.status[0], Message(K::StatusStep, {42}));
    EXPECT_EQ(f.window.status[3], Message(K::StatusTime, {"1,235E+002"}));
    EXPECT_EQ(f.window.status[1], kInitialStatusTexts[1]);
    EXPECT_EQ(f.session.StepNo(), 42);
    EXPECT_EQ(f.session.PotentialField()->G, 1.5);
    EXPECT_EQ(f.session.PotentialField()->Time, 123.456);
    ASSERT_TRUE(f.session.PotentialField()->Bodies.has_value());
    EXPECT_TRUE(f.session.PotentialField()->Bodies->empty());
    EXPECT_EQ(f.session.board().Trail[0][0], 1);
}

TEST_F(BoardFileTest, SmallFileIntoLargeBoardChangesOnlyItsCells) {
    FileFixture f(FieldKindId::Life);
    Session& s = f.session;
    EditBoard(s, [](Board& b) {
        // Live cells are spread over the whole board, so a load that cleared or shifted anything
        // outside the file's 3 by 2 corner would differ from the copy taken below.
        for (int c = 0; c < 90; ++c)
            for (int r = 0; r < 90; ++r) b.Cells[c][r] = (c + r) % 3 == 0;
        b.Trail[50][50] = 1;
    });
    const TBoolField before = s.board().Cells;
    testing::LoadBoardText(s, CrLf({"3", "2", "100", "001"}));
    ASSERT_EQ(s.board().ColCount, 90);
    ASSERT_EQ(s.board().RowCount, 90);
    for (int c = 0; c < 90; ++c)
        for (int r = 0; r < 90; ++r) {
            if (c < 3 && r < 2) continue;
            ASSERT_EQ(s.board().Cells[c][r], before[c][r]) << c << "," << r;
        }
    EXPECT_EQ(RowsOf(s.board().Cells)[0].substr(0, 3), "100");
    EXPECT_EQ(RowsOf(s.board().Cells)[1].substr(0, 3), "001");
    EXPECT_EQ(s.board().Trail[50][50], 1);
}

TEST_F(BoardFileTest, LargerFileGrowsTheBoard) {
    FileFixture f(FieldKindId::Life);
    Session& s = f.session;
    EditBoard(s, [&](Board& b) {
        b.Cells[89][89] = 1;
        b.Trail[89][0] = 1;
    });
    std::string text = "120\r\n100\r\n";
    // Only the last of the 100 rows is filled, which gives exactly 120 live cells. Row 89 is all
    // zeros, so the old cell at (89, 89) must be gone from the count.
    for (int r = 0; r < 100; ++r) text += std::string(120, r == 99 ? '1' : '0') + "\r\n";
    // The file's rows cover the old cell, so the file decides it.
    testing::LoadBoardText(s, text);
    EXPECT_EQ(s.board().ColCount, 120);
    EXPECT_EQ(s.board().RowCount, 100);
    EXPECT_EQ(s.board().Cells.Columns(), 120);
    EXPECT_EQ(s.board().Trail.Rows(), 100);
    EXPECT_EQ(s.board().Cells.Count(), 120);
    EXPECT_EQ(s.board().Cells[119][99], 1);
    EXPECT_EQ(s.board().Cells[89][89], 0);
    EXPECT_EQ(s.board().Trail[89][0], 1);  // Life reads no Trail: the old mark stays
}

TEST_F(BoardFileTest, FileWiderButLowerGrowsOnlyTheColumns) {
    FileFixture f(FieldKindId::Life);
    EditBoard(f.session, [&](Board& b) { b.Cells[5][80] = 1; });
    // Each direction grows on its own to the larger of board and file: 95 columns against 90 gives
    // 95, and 1 row against 90 leaves 90. The cell at row 80 lies below the file's only row and
    // must survive the growth.
    testing::LoadBoardText(f.session, CrLf({"95", "1", std::string(95, '1')}));
    EXPECT_EQ(f.session.board().ColCount, 95);
    EXPECT_EQ(f.session.board().RowCount, 90);
    EXPECT_EQ(f.session.board().Cells[5][80], 1);
    EXPECT_EQ(f.session.board().Cells[94][0], 1);
}

struct RowCase {
    const char* name;
    std::string file;
    std::vector<std::string>
        rows;  // the first rows of Cells after loading, as far as the file goes
};

class BoardRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(BoardRowTest, RowsAreReadCharacterByCharacter) {
    FileFixture f(FieldKindId::Life);
    EditBoard(f.session, [&](Board& b) {
        b.Cells.Fill(1);
    });  // a cell the file reads as "0" must come out clear
    testing::LoadBoardText(f.session, GetParam().file);
    const std::vector<std::string> rows = RowsOf(f.session.board().Cells);
    for (size_t r = 0; r < GetParam().rows.size(); ++r)
        EXPECT_EQ(rows[r].substr(0, GetParam().rows[r].size()), GetParam().rows[r]) << "row " << r;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardRowTest,
    ::testing::Values(
        // C = 5: "101" then CR and LF set columns 3 and 4; the skip passes over "00000" whole.
        RowCase{"ShortRowTakesTheLineEnd",
                CrLf({"5", "2", "101", "00000", "11011"}),
                {"10111", "11011"}},
        // C = 4: only the CR is taken; the LF ends the skip and the next row reads as usual.
        RowCase{"ShortRowTakesOnlyTheCarriageReturn",
                CrLf({"4", "2", "101", "0110"}),
                {"1011", "0110"}},
        RowCase{"LongRowIsCutAtC", CrLf({"3", "2", "10111111", "010000"}), {"101", "010"}},
        // With LF-only ends C = 4 takes the LF itself, so the skip eats the next line.
        RowCase{"LineFeedOnlyEnds", "4\n2\n101\n1111\n0000\n", {"1011", "0000"}},
        // A CR alone is an ordinary character: it sets its cell.
        RowCase{"LoneCarriageReturnIsACell", "3\r\n1\r\n0\r0\r\n", {"010"}},
        // Between the rows a CR alone ends a line, as the LF of other files does.
        RowCase{"CarriageReturnOnlyEnds", "3\r2\r100\r001\r", {"100", "001"}},
        RowCase{"AnythingButZeroSetsTheCell", CrLf({"4", "1", "0a*0"}), {"0110"}},
        RowCase{"LastLineWithoutLineEnd", "3\r\n2\r\n100\r\n001", {"100", "001"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardFileTest, BadFirstLineChangesNothing) {
    FileFixture f(FieldKindId::Potential);
    Session& s = f.session;
    EditBoard(s, [&](Board& b) { b.Cells[1][1] = 1; });
    SetStepNo(s, 9);
    const TBoolField before = s.board().Cells;
    EXPECT_EQ(LoadError(s, CrLf({"abc", "2", "100", "001"})), NotInteger("abc"));
    EXPECT_EQ(s.board().ColCount, 90);
    EXPECT_EQ(s.board().Cells, before);
    EXPECT_EQ(s.StepNo(), 9);
    EXPECT_EQ(f.window.status[0], kInitialStatusTexts[0]);
    EXPECT_FALSE(s.PotentialField()->Bodies.has_value());
}

TEST_F(BoardFileTest, EmptyFileAndEmptySizeLinesGiveTheEmptyTextError) {
    FileFixture f(FieldKindId::Life);
    EXPECT_EQ(LoadError(f.session, ""), NotInteger(""));
    EXPECT_EQ(LoadError(f.session, "3\r\n"), NotInteger(""));
    EXPECT_EQ(LoadError(f.session, "3\r\n 2x\r\n"), NotInteger(" 2x"));
}

TEST_F(BoardFileTest, PotentialSectionIsIgnoredWhileLifeIsCurrent) {
    FileFixture source(FieldKindId::Potential);
    DrawSmallBoard(source.session);
    GivePotentialState(source.session);
    const std::string text = testing::SavedText(source.session);

    FileFixture f(FieldKindId::Life);
    SetStepNo(f.session, 77);
    EditBoard(f.session, [&](Board& b) { b.Trail[2][0] = 1; });
    testing::LoadBoardText(f.session, text);
    EXPECT_EQ(RowsOf(f.session.board().Cells)[0].substr(0, 3), "100");
    EXPECT_EQ(RowsOf(f.session.board().Cells)[1].substr(0, 3), "001");
    EXPECT_EQ(f.session.board().Trail.Count(), 1);
    EXPECT_EQ(f.session.board().Trail[2][0], 1);
    EXPECT_EQ(f.session.StepNo(), 77);
    for (int p = 0; p < StatusPanelCount; ++p)
        EXPECT_EQ(f.window.status[p], kInitialStatusTexts[p]);
}

TEST_F(BoardFileTest, BothDecimalSeparatorsAreRead) {
    for (const char sep : {',', '.'}) {
        for (const char* g : {"0,5", "0.5", "5E-1", "+0.5e0", " 0,5 "}) {
            FileFixture f(FieldKindId::Potential);
            f.session.SetFormat({sep});
            testing::LoadBoardText(f.session, CrLf({"1", "1", "1", "0", g, "1", "2.25", "0"}));
            EXPECT_EQ(f.session.PotentialField()->G, 0.5) << g << " with " << sep;
            EXPECT_EQ(f.session.PotentialField()->Time, 2.25);
        }
    }
}

// A file that ends right after its Cells block comes from Life, Gravity or an unstarted potential
// field; loading it into a potential field must not fail nor touch the field.
TEST_F(BoardFileTest, FileEndingAfterCellsLeavesThePotentialFieldAlone) {
    // Four ways to end right after the last Cells row: with CR LF, with no line end, with line
    // feeds alone, and with extra characters. The skip to the line end passes over "junk", so that
    // does not count as the start of a section.
    for (const std::string text : {"3\r\n2\r\n100\r\n001\r\n", "3\r\n2\r\n100\r\n001",
                                   "3\n2\n100\n001\n", "3\r\n2\r\n100\r\n001junk\r\n"}) {
        FileFixture f(FieldKindId::Potential);
        GivePotentialState(f.session);
        // Step 5 replaces the 1 set by GivePotentialState, and copies of the bodies and the Trail
        // are taken before the load, so any write to the field shows up below.
        SetStepNo(f.session, 5);
        const std::vector<CObj> bodies = *f.session.PotentialField()->Bodies;
        const TBoolField trail = f.session.board().Trail;
        testing::LoadBoardText(f.session, text);
        EXPECT_EQ(RowsOf(f.session.board().Cells)[1].substr(0, 3), "001") << text;
        EXPECT_EQ(*f.session.PotentialField()->Bodies, bodies);
        EXPECT_EQ(f.session.PotentialField()->G, 2.5);
        EXPECT_EQ(f.session.PotentialField()->Time, 0.125);
        EXPECT_EQ(f.session.board().Trail, trail);
        EXPECT_EQ(f.session.StepNo(), 5);
        EXPECT_EQ(f.window.status[0], kInitialStatusTexts[0]);
    }
    FileFixture fresh(FieldKindId::Potential);
    testing::LoadBoardText(fresh.session, "3\r\n2\r\n100\r\n001\r\n");
    EXPECT_FALSE(fresh.session.PotentialField()->Bodies.has_value());
}

struct ShortCase {
    const char* name;
    std::string file;
    Message message;
};

class ShortFileTest : public ::testing::TestWithParam<ShortCase> {};

TEST_P(ShortFileTest, FileEndingInsideABlockOrTheSectionIsRefused) {
    FileFixture f(FieldKindId::Potential);
    EXPECT_EQ(LoadError(f.session, GetParam().file), GetParam().message);
}

const std::string kHead = CrLf({"3", "2", "100", "001"});
const std::string kTrail = CrLf({"000", "100"});
const std::string kNumbers = CrLf({"2,5", " 1", "0,125"});

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortFileTest,
    ::testing::Values(
        ShortCase{"CellsRowMissing", CrLf({"3", "2", "100"}), BrokenOff("Cells", 2, 2)},
        ShortCase{"CellsRowCut", "3\r\n2\r\n100\r\n0", BrokenOff("Cells", 2, 2)},
        ShortCase{"NoCellsAtAll", CrLf({"3", "2"}), BrokenOff("Cells", 1, 2)},
        ShortCase{"FirstCellsRowCut", "3\r\n2\r\n10", BrokenOff("Cells", 1, 2)},
        ShortCase{"TrailCut", kHead + "000\r\n", BrokenOff("Trail", 2, 2)},
        ShortCase{"TrailRowCut", kHead + "0", BrokenOff("Trail", 1, 2)},
        ShortCase{"NoG", kHead + kTrail, NoLine(7, "G")},
        ShortCase{"NoStep", kHead + kTrail + "2,5\r\n", NoLine(8, Message(K::PartStepNo))},
        ShortCase{"NoTime", kHead + kTrail + "2,5\r\n 1\r\n", NoLine(9, Message(K::PartTime))},
        ShortCase{"NoCount", kHead + kTrail + kNumbers, NoLine(10, Message(K::PartBodyCount))},
        ShortCase{"NoBody", kHead + kTrail + kNumbers + "1\r\n",
                  NoLine(11, BodyPart(1, 1, Message(K::PartName)))},
        ShortCase{"BodyCut",
                  kHead + kTrail + kNumbers +
                      CrLf({"1", "Sun", "255", "1", "0", "0", "0", "1", "0", "0", "0"}),
                  NoLine(21, BodyPart(1, 1, "AY"))},
        ShortCase{"EmptyLineIsNotANumber", kHead + kTrail + CrLf({"", " 1"}), NotFloat("")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardFileTest, ShortFileKeepsWhatWasReadBeforeTheEnd) {
    FileFixture f(FieldKindId::Potential);
    const std::string body = CrLf({"A", "1", "0", "0", "0", "0", "2", "0", "0", "0", "0"});
    // The count promises three bodies, but only A is complete and B stops after its name. A load
    // that fails here is not rolled back: the numbers and the finished body stay, and the
    // unfinished one is not added.
    LoadError(f.session, kHead + kTrail + kNumbers + "3\r\n" + body + "B\r\n");
    const CovGravityTrue& field = *f.session.PotentialField();
    EXPECT_EQ(field.G, 2.5);
    EXPECT_EQ(f.session.StepNo(), 1);
    ASSERT_TRUE(field.Bodies.has_value());
    ASSERT_EQ(field.Bodies->size(), 1u);
    EXPECT_EQ(field.Bodies->front().Name, "A");
    EXPECT_EQ(field.Bodies->front().Mass, 2);
}

TEST_F(BoardFileTest, ZeroMassIsRefused) {
    for (const char* mass : {"0", "-0", "0,000", "0E5"}) {
        FileFixture f(FieldKindId::Potential);
        const std::string text =
            kHead + kTrail + kNumbers +
            CrLf({"2",    "A", "1", "0", "0", "0", "0",  "3", "0", "0", "0", "0",
                  "\xC1", "1", "0", "0", "0", "0", mass, "0", "0", "0", "0"});
        EXPECT_EQ(LoadError(f.session, text), Message(K::BodyZeroMass, {2, "Б", 22, 28})) << mass;
        EXPECT_EQ(f.session.PotentialField()->Bodies->size(), 1u);
    }
}

TEST_F(BoardFileTest, RealsThatOverflowADoubleAreRefused) {
    FileFixture f(FieldKindId::Potential);
    const std::string body = CrLf({"1", "A", "1", "0", "0", "1e309", "0", "3", "0", "0", "0", "0"});
    EXPECT_EQ(LoadError(f.session, kHead + kTrail + kNumbers + body), NotFloat("1e309"));
    EXPECT_EQ(LoadError(f.session, kHead + kTrail + CrLf({"-2E400"})), NotFloat("-2E400"));
    // The largest double and tiny values still read.
    FileFixture g(FieldKindId::Potential);
    testing::LoadBoardText(g.session,
                           kHead + kTrail + CrLf({"1,79769313486231E308", " 1", "4,9E-324", "0"}));
    EXPECT_EQ(g.session.PotentialField()->G, 1.79769313486231e308);
    EXPECT_GT(g.session.PotentialField()->Time, 0);
}

TEST_F(BoardFileTest, BodiesFarOffTheBoardLoadAndStep) {
    FileFixture f(FieldKindId::Potential);
    Session& s = f.session;
    const std::string text =
        kHead + kTrail + kNumbers +
        CrLf({"3",    "far", "1", "2000000000", "-2000000000", "0,5",  "-0,5", "1", "0,4",
              "-0,4", "0",   "0", "left",       "1",           "-1",   "45",   "0", "0",
              "2",    "0",   "0", "0",          "0",           "near", "1",    "1", "1",
              "0",    "0",   "3", "0",          "0",           "0",    "0"});
    testing::LoadBoardText(s, text);
    ASSERT_EQ(s.PotentialField()->Bodies->size(), 3u);
    EXPECT_EQ(s.PotentialField()->Bodies->front().X, 2000000000);
    EXPECT_EQ(s.PotentialField()->Bodies->front().Y, -2000000000);
    // Steps must never index the layers at those cells (the sanitizer build watches this).
    for (int i = 0; i < 3; ++i) s.DoStep(StepSettings::From(f.window));
    EXPECT_EQ(s.StepNo(), 4);
    EXPECT_EQ(s.board().ColCount, 90);
}

// Body A's left side meets body B's right side exactly now, but B sits a hair more than a cell
// above A and A only moves left: the pair parts along the rows at once and is no contact. A must
// pass B by without exchanging anything, with the plain and with the fast operations.
TEST_F(BoardFileTest, FacingSidesMeetingAsThePairPartsAreNoContact) {
    std::vector<std::string> cells(10, "0000000000");
    cells[4][4] = '1';
    cells[5][5] = '1';
    const std::vector<std::string> trail(10, "0000000000");
    std::string text = CrLf({"10", "10"});
    for (const std::string& row : cells) text += row + "\r\n";
    for (const std::string& row : trail) text += row + "\r\n";
    text += CrLf({"0", " 0", "0", "2", "A", "0", "5", "5", "-0,1", "0", "1",      "0", "0",
                  "0", "0",  "B", "0", "4", "4", "0", "0", "1",    "0", "-7E-11", "0", "0"});
    for (const bool plain : {true, false}) {
        SCOPED_TRACE(plain ? "plain" : "fast");
        FileFixture f(FieldKindId::Potential, plain ? Rules::Plain : Rules::Fast);
        Session& s = f.session;
        testing::LoadBoardText(s, text);
        s.DoStep(StepSettings::From(f.window));
        s.DoStep(StepSettings::From(f.window));
        const CObj& a = s.PotentialField()->Bodies->at(0);
        const CObj& b = s.PotentialField()->Bodies->at(1);
        EXPECT_EQ(a.X, 4);
        EXPECT_EQ(a.Y, 5);
        EXPECT_EQ(a.VX, -0.1);
        EXPECT_EQ(a.VY, 0);
        EXPECT_EQ(b.X, 4);
        EXPECT_EQ(b.Y, 4);
        EXPECT_EQ(b.VX, 0);
        EXPECT_EQ(b.VY, 0);
        EXPECT_EQ(b.SX, 0);
        EXPECT_EQ(b.SY, -7e-11);
        EXPECT_TRUE(s.board().Cells[4][5]);
        EXPECT_TRUE(s.board().Cells[4][4]);
        EXPECT_FALSE(s.board().Cells[5][5]);
        EXPECT_GT(s.PotentialField()->Time, 5);
    }
}

TEST_F(BoardFileTest, NonPositiveSizesAreRefusedBeforeAnythingChanges) {
    const std::vector<std::pair<std::string, Message>> cases = {
        {CrLf({"0", "2", "", ""}), BadSize("0", "2")},
        {CrLf({"3", "-2", "100"}), BadSize("3", "-2")},
        {CrLf({"-2147483648", "0"}), BadSize("-2147483648", "0")}};
    for (const auto& [text, message] : cases) {
        FileFixture f(FieldKindId::Life);
        EditBoard(f.session, [&](Board& b) { b.Cells[0][0] = 1; });
        EXPECT_EQ(LoadError(f.session, text), message);
        EXPECT_EQ(f.session.board().ColCount, 90);
        EXPECT_EQ(f.session.board().Cells.Count(), 1);
    }
}

// A count of 1 is a board, one of 0 is refused: the rows as the columns.
TEST_F(BoardFileTest, CountsOfOneAreReadAndZeroIsRefusedForRowsAsForColumns) {
    const Message none = Message::Text("<no error>");
    const std::pair<std::string, Message> cases[] = {
        {CrLf({"1", "1", "1"}), none},
        {CrLf({"0", "1", ""}), BadSize("0", "1")},
        {CrLf({"1", "0"}), BadSize("1", "0")},
        {CrLf({"3", "0", "111"}), BadSize("3", "0")},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        FileFixture f(FieldKindId::Life);
        EditBoard(f.session, [&](Board& b) { b.Cells[5][5] = 1; });
        EXPECT_EQ(LoadError(f.session, text), message);
        const bool read = message == none;
        EXPECT_EQ(f.session.board().Cells[0][0], read);
        EXPECT_EQ(f.session.board().Cells.Count(), read ? 2 : 1);
        EXPECT_EQ(f.session.board().ColCount, 90);
        EXPECT_EQ(f.session.board().RowCount, 90);
    }
}

TEST_F(BoardFileTest, BoardWithoutRoomInMemoryIsRefusedBeforeAnythingChanges) {
    const testing::ScopedBoardBudget budget(BoardBytes(1000, 1000));
    FileFixture f(FieldKindId::Life);
    EditBoard(f.session, [&](Board& b) { b.Cells[0][0] = 1; });
    EXPECT_EQ(LoadError(f.session, CrLf({"2000000000", "2", "1"})),
              testing::NoRoomMessage(2000000000, 90));
    EXPECT_EQ(LoadError(f.session, CrLf({"2147483647", "2147483647"})),
              testing::NoRoomMessage(2147483647, 2147483647));
    EXPECT_EQ(LoadError(f.session, CrLf({"1001", "1000", "1"})),
              testing::NoRoomMessage(1001, 1000));
    EXPECT_EQ(f.session.board().ColCount, 90);
    EXPECT_EQ(f.session.board().RowCount, 90);
    EXPECT_EQ(f.session.board().Cells.Count(), 1);
    // The check weighs the grown board, 1000 by 1000 here, not the file's own rectangle.
    std::string rows = CrLf({"1000", "1000", std::string(999, '0') + "1"});
    for (int r = 1; r < 1000; ++r) rows += std::string(1000, '0') + "\r\n";
    testing::LoadBoardText(f.session, rows);
    EXPECT_EQ(f.session.board().ColCount, 1000);
    EXPECT_EQ(f.session.board().Cells[999][0], 1);
}

// Under a Generations rule a board file's cells are live or empty: the dying cells it writes over
// are gone, those beyond it stay.
TEST_F(BoardFileTest, ABoardFileLoadedUnderGenerationsLeavesNoDyingCellUnderIt) {
    FileFixture f(FieldKindId::Life);
    f.session.Resize(4, 2);
    f.session.SetLifeRule("/2/3");
    EditBoard(f.session, [](Board& b) {
        SetCellState(b, 0, 0, 2);
        SetCellState(b, 1, 0, 2);
        SetCellState(b, 3, 1, 2);
    });
    testing::LoadBoardText(f.session, CrLf({"2", "2", "10", "00"}));
    const Board& board = f.session.board();
    EXPECT_EQ(CellState(board, 0, 0), 1);
    EXPECT_EQ(CellState(board, 1, 0), 0);
    EXPECT_EQ(CellState(board, 3, 1), 2);
    EXPECT_EQ(board.States, 3);
}

}  // namespace
}  // namespace orvane
