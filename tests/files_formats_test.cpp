// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the RLE, Life 1.06 and plain text pattern imports and of the Load command's entries for
// them: placement around the centre cell, growth, run counts, the rule and torus a file names, RLE
// saved and loaded back, messages for malformed files, the Life 1.05/1.06 and the RLE/plain text
// choices, and that nothing outside the pattern changes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fields/life.h"
#include "fields/life_rule.h"
#include "files/life_pattern.h"
#include "files/pattern_formats.h"
#include "files/pattern_text.h"
#include "files_test_support.h"
#include "session/load_save.h"
#include "support/board_budget.h"
#include "support/board_text.h"

namespace orvane {
namespace {

using testing::FileFixture;
using testing::EditBoard;
using testing::EditState;
using testing::TempDir;
using testing::WriteFileBytes;
using Cells = std::set<std::pair<int, int>>;

using testing::SetCells;

// Feeds pattern text to the importers, either directly on a board through EditBoard or from a file
// through LoadFile, and compares the live cells as a set of (column, row) pairs. In FileFormats(),
// index 1 reads both Life versions, 2 reads RLE and 3 plain text. The boards are mostly 90 by 90
// with the centre cell at (45, 45), and a pattern of width w given without coordinates starts at
// column 45 - w div 2, rows likewise; the expected coordinates follow from that. Tables of cases
// drive the parameterized suites, and a filled board is used where clearing must be told apart
// from leaving alone.
std::string DataDir() {
    // ctest sets the variable; a direct run finds the folder beside this source file.
    const char* env = std::getenv("ORVANE_TEST_DATA");
    return env ? env : (std::filesystem::path(__FILE__).parent_path() / "data").string();
}

using Importer = std::function<ImportResult(Board&, std::string_view)>;

// Gives the importers one signature, so a table row can name its reader by pointer and one test
// body can serve all formats.
struct Format {
    const char* name;
    Importer import;
};

const Format kRle{"Rle", [](Board& b, std::string_view t) { return ImportRlePattern(b, t); }};
const Format kLif{"Lif", [](Board& b, std::string_view t) { return ImportLifeFile(b, t); }};
const Format kCells{"Cells",
                    [](Board& b, std::string_view t) { return ImportPlainTextPattern(b, t); }};

// Runs generations of Conway's Life on the session's board, as the Life field kind steps it.
void RunLife(Session& s, int generations) {
    // One CovLife object steps all the generations inside a single EditBoard call.
    CovLife life;
    EditBoard(s, [&](Board& b) {
        for (int g = 0; g < generations; ++g) life.Step(b, {}, {});
    });
}

// --- Real-world files -------------------------------------------------------------------------

TEST(PatternFilesTest, GosperGunRleIsPlacedCentredAndFiresAGliderEvery30Generations) {
    FileFixture f(FieldKindId::Life);
    const FileResult r =
        LoadFile(f.session, DataDir() + "/files/gosper_glider_gun.rle", FileFormats()[2]);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.note, Message());  // B3/S23 is Conway's rule
    EXPECT_EQ(f.session.board().ColCount, 90);
    const Cells gun = SetCells(f.session.board().Cells);
    ASSERT_EQ(gun.size(), 36u);
    // 36 by 9, so the top-left corner is (45 - 18, 45 - 4): the gun's two blocks stand in its
    // outer columns.
    EXPECT_EQ(gun.begin()->first, 27);
    EXPECT_EQ(gun.rbegin()->first, 62);
    EXPECT_TRUE(gun.count({27, 45}) && gun.count({62, 43}));

    // The same gun drawn as plain text lands on the same cells.
    FileFixture drawn(FieldKindId::Life);
    const FileResult d =
        LoadFile(drawn.session, DataDir() + "/files/gosper_glider_gun.cells", FileFormats()[3]);
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(SetCells(drawn.session.board().Cells), gun);

    RunLife(f.session, 30);
    const Cells after = SetCells(f.session.board().Cells);
    Cells inGunBox, outside;
    for (const auto& cell : after)
        (cell.first >= 27 && cell.first < 63 && cell.second >= 41 && cell.second < 50 ? inGunBox
                                                                                      : outside)
            .insert(cell);
    EXPECT_EQ(inGunBox, gun);       // the gun is back in its first shape
    EXPECT_EQ(outside.size(), 5u);  // and has sent one glider away
    EXPECT_EQ(after.size(), 41u);

    RunLife(f.session, 30);
    EXPECT_EQ(SetCells(f.session.board().Cells).size(), 46u);  // a second glider
}

TEST(PatternFilesTest, Life106RPentominoLoadsThroughTheLifEntry) {
    FileFixture f(FieldKindId::Life);
    EditBoard(f.session, [&](Board& b) {
        b.Cells[45][44] = 1;  // under the pattern: stays set, 1.06 clears nothing
        b.Cells[44][44] = 1;  // beside it, also left alone
    });
    const FileResult r =
        LoadFile(f.session, DataDir() + "/files/r_pentomino.lif", FileFormats()[1]);
    ASSERT_TRUE(r.ok) << r.error;
    const Cells expected = {{45, 44}, {46, 44}, {44, 45}, {45, 45}, {45, 46}, {44, 44}};
    EXPECT_EQ(SetCells(f.session.board().Cells), expected);
}

TEST(PatternFilesTest, PulsarCellsFileIsCentredAndOscillatesWithPeriodThree) {
    FileFixture f(FieldKindId::Life);
    const FileResult r = LoadFile(f.session, DataDir() + "/files/pulsar.cells", FileFormats()[3]);
    ASSERT_TRUE(r.ok) << r.error;
    const Cells placed = SetCells(f.session.board().Cells);
    ASSERT_EQ(placed.size(), 48u);
    EXPECT_EQ(*placed.begin(), (std::pair<int, int>{39, 41}));  // 13 by 13 from (45 - 6, 45 - 6)
    EXPECT_EQ(placed.rbegin()->first, 51);
    RunLife(f.session, 1);
    EXPECT_NE(SetCells(f.session.board().Cells), placed);
    RunLife(f.session, 2);
    EXPECT_EQ(SetCells(f.session.board().Cells), placed);
}

// --- The same pattern in every format ----------------------------------------------------------

struct SameGliderCase {
    const char* name;
    // Counts the Load command's entries from 1, so the test subtracts 1 to index FileFormats().
    int entry;
    std::string bytes;
};

class SameGliderTest : public ::testing::TestWithParam<SameGliderCase> {};

TEST_P(SameGliderTest, LandsOnTheSameCellsAsTheLife105Glider) {
    TempDir dir;
    const std::string path = (dir / "glider").string();
    WriteFileBytes(path, GetParam().bytes);
    FileFixture f(FieldKindId::Life);
    const FileResult r = LoadFile(f.session, path, FileFormats()[GetParam().entry - 1]);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.caption, Message(MessageKey::CaptionFile, {path}));
    const Cells expected = {{45, 44}, {46, 45}, {44, 46}, {45, 46}, {46, 46}};
    EXPECT_EQ(SetCells(f.session.board().Cells), expected);
    EXPECT_EQ(f.session.board().ColCount, 90);
}

// The 1.05 and 1.06 texts carry their own offsets from the centre, while RLE and plain text are
// centred by size, yet all must agree. The spellings also vary the line ends, a missing final
// newline and short rows. In CellsWithStars the two empty lines at the end must not count: a
// height of 5 would start the pattern at row 43 and not 44.
INSTANTIATE_TEST_SUITE_P(
    Formats, SameGliderTest,
    ::testing::Values(
        SameGliderCase{"Life105", 2, "#Life 1.05\r\n#P -1 -1\r\n.*.\r\n..*\r\n***\r\n"},
        SameGliderCase{"Life106", 2, "#Life 1.06\n0 -1\n1 0\n-1 1\n0 1\n1 1\n"},
        SameGliderCase{"Rle", 3, "#N Glider\nx = 3, y = 3, rule = B3/S23\nbob$2bo$3o!\n"},
        SameGliderCase{"RleWithoutRule", 3, "x=3,y=3\nbo$2bo$3o!"},
        SameGliderCase{"Cells", 4, "!Name: Glider\n.O.\n..O\nOOO\n"},
        SameGliderCase{"CellsWithStars", 4, "!\r\n.*\r\n..*\r\n***\r\n\r\n\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Placement and growth ----------------------------------------------------------------------

struct PlacementCase {
    const char* name;
    int columns, rows;  // the board before the import
    std::string rle;
    // The whole set of live cells after the import, in the coordinates of the grown board.
    Cells expected;
    // Equal to the size before the import where the pattern already fits.
    int grownColumns, grownRows;
};

class RlePlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(RlePlacementTest, PlacesAroundTheCentreAndGrowsOnlyWhenNeeded) {
    const PlacementCase& p = GetParam();
    FileFixture f(FieldKindId::Life);
    // Comes before the import because the placement depends on the size: 91 columns give centre
    // 45, 10 columns give centre 5.
    f.session.Resize(p.columns, p.rows);
    EditBoard(f.session, [&](Board& b) { return ImportRlePattern(b, p.rle); });
    EXPECT_EQ(f.session.board().ColCount, p.grownColumns);
    EXPECT_EQ(f.session.board().RowCount, p.grownRows);
    EXPECT_EQ(SetCells(f.session.board().Cells), p.expected);
}

// Both ends are included, so Row(43, 47, 45) holds five cells.
Cells Row(int first, int last, int row) {
    Cells cells;
    for (int c = first; c <= last; ++c) cells.insert({c, row});
    return cells;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, RlePlacementTest,
    ::testing::Values(
        // 5 div 2 = 2 columns left of the centre, 3 from it on: columns 43 to 47.
        PlacementCase{"OddWidth", 90, 90, "x = 5, y = 1\n5o!", Row(43, 47, 45), 90, 90},
        PlacementCase{"EvenWidthAndHeight", 90, 90, "x = 4, y = 2\no2bo$4o!",
                      Cells{{43, 44}, {46, 44}, {43, 45}, {44, 45}, {45, 45}, {46, 45}}, 90, 90},
        PlacementCase{"OddBoard", 91, 91, "x = 1, y = 1\no!", Cells{{45, 45}}, 91, 91},
        // The room rule of Life 1.05: a cell one column right of the centre needs 2 * (1 + 1)
        // columns, so the 3 by 5 board grows to 4 by 5 and its centre becomes (2, 2).
        PlacementCase{"SmallOddBoard", 3, 5, "x = 3, y = 3\nobo$$2bo!",
                      Cells{{1, 1}, {3, 1}, {3, 3}}, 4, 5},
        // Columns -100 to 99 from the centre need 2 * (100 + 1) = 202; the centre moves to 101.
        PlacementCase{"WideGrowsColumns", 90, 90, "x = 200, y = 3\n$200o!", Row(1, 200, 45), 202,
                      90},
        // Rows -60 to 59: 2 * (60 + 1) = 122 rows, centre 61.
        PlacementCase{"TallGrowsRows", 90, 90, "x = 1, y = 120\no119$o!", Cells{{45, 1}, {45, 120}},
                      90, 122},
        // Cells written past the header's size still count: x = 2 starts the row one column left
        // of the centre and its last cell, 6 right of it, needs 14 columns (centre 7).
        PlacementCase{"ContentWiderThanHeader", 10, 10, "x = 2, y = 1\n8o!", Row(6, 13, 5), 14, 10},
        PlacementCase{"EmptyPattern", 90, 90, "x = 0, y = 0\n!", Cells{}, 90, 90}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlainTextPatternTest, CentresOnTheWidestRowAndLeavesCellsPastShortRows) {
    FileFixture f(FieldKindId::Life);
    EditBoard(f.session, [&](Board& b) { b.Cells.Fill(1); });
    // Width 5, 3 rows (the trailing empty lines are not rows): the top-left is (43, 44).
    EditBoard(f.session,
              [&](Board& b) { return ImportPlainTextPattern(b, "!comment\n.O\n\n..*.O\n\n\n"); });
    const Cells cleared = {{43, 44}, {43, 46}, {44, 46}, {46, 46}};
    const Cells set = SetCells(f.session.board().Cells);
    for (const auto& cell : cleared)
        EXPECT_EQ(set.count(cell), 0u) << cell.first << "," << cell.second;
    EXPECT_EQ(set.size(), 90u * 90u - cleared.size());
}

// --- Run counts, row counts and line wrapping ---------------------------------------------------

// x = 6, y = 5 from the top-left (42, 43): "2o2b2o" in row 43, "o4bo" in row 44, rows 45 and 46
// skipped by "3$", "3bo" in row 47.
const Cells kCountedLive = {{42, 43}, {43, 43}, {46, 43}, {47, 43}, {42, 44}, {47, 44}, {45, 47}};
const Cells kCountedDead = {{44, 43}, {45, 43}, {43, 44}, {44, 44}, {45, 44},
                            {46, 44}, {42, 47}, {43, 47}, {44, 47}};

class RunCountTest : public ::testing::TestWithParam<std::string> {};

TEST_P(RunCountTest, DeadRunsClearSkippedRowsAndRowEndsKeepTheirCells) {
    // On an empty board the result shows which cells are set, but not whether dead runs clear
    // anything; the full board below shows that.
    FileFixture empty(FieldKindId::Life);
    EditBoard(empty.session, [&](Board& b) { return ImportRlePattern(b, GetParam()); });
    EXPECT_EQ(SetCells(empty.session.board().Cells), kCountedLive);

    FileFixture full(FieldKindId::Life);
    EditBoard(full.session, [&](Board& b) { b.Cells.Fill(1); });
    EditBoard(full.session, [&](Board& b) { return ImportRlePattern(b, GetParam()); });
    const Cells set = SetCells(full.session.board().Cells);
    // 8100 - 9 = 8091. The count limits how many cells were cleared and the loop fixes which ones,
    // so neither check is enough alone.
    EXPECT_EQ(set.size(), 90u * 90u - kCountedDead.size());
    for (const auto& cell : kCountedDead) EXPECT_EQ(set.count(cell), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    RleSpellings, RunCountTest,
    ::testing::Values(
        "x = 6, y = 5\n2o2b2o$o4bo3$3bo!",
        "#C wrapped between every pair of tokens\r\nx=6,y=5,rule=b3/s23\r\n2o\r\n2b\r\n"
        "2o$\r\no4bo\r\n3$3b\r\no!\r\n",
        "x = 6 , y = 5\n\n  2o 2b 2o $ o 4b o 3 $ 3b o ! anything after the end\n3o",
        // A count may stand apart from its letter; other letters are live.
        "x = 6, y = 5\n2A2.2x$o4\nbo3$3bo\n#C a comment line inside\n",
        "\xEF\xBB\xBFx = 6, y = 5\n2o2b2o$o4bo3$3bo!"),
    [](const auto& info) { return "Spelling" + std::to_string(info.index); });

// --- The rule and the torus a file names ------------------------------------------------------

// Loads the bytes as a file of the entry's format into the session.
FileResult LoadBytes(Session& s, const std::string& bytes, size_t entry) {
    TempDir dir;
    const std::string path = (dir / "pattern").string();
    WriteFileBytes(path, bytes);
    return LoadFile(s, path, FileFormats()[entry]);
}

struct RuleCase {
    std::string rule;     // as the RLE header writes it
    std::string written;  // the rule then in force: "" for Conway's, kept
};

class RuleTest : public ::testing::TestWithParam<RuleCase> {};

// The rule is selected, with a note when it changes; the pattern is placed either way.
TEST_P(RuleTest, AnRleRuleTheFieldRunsIsSelectedWithItsNote) {
    FileFixture f(FieldKindId::Life);
    const Message panel2 = f.window.status[2];
    const FileResult r =
        LoadBytes(f.session, "x = 1, y = 1, rule = " + GetParam().rule + "\no!", 2);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(f.session.board().Cells[45][45], 1);
    const std::string rule = GetParam().written.empty() ? "B3/S23" : GetParam().written;
    EXPECT_EQ(f.session.LifeRuleText(), rule);
    const Message note =
        GetParam().written.empty() ? Message() : Message(MessageKey::PatternRuleSelected, {rule});
    EXPECT_EQ(r.note, note);
    EXPECT_EQ(f.window.status[2], note.Empty() ? panel2 : note);
}

INSTANTIATE_TEST_SUITE_P(RleRules, RuleTest,
                         ::testing::Values(RuleCase{"B3/S23", ""}, RuleCase{"b3/s23", ""},
                                           RuleCase{"23/3", ""}, RuleCase{"B3S23", ""},
                                           RuleCase{"S23/B3", ""}, RuleCase{"B3/S32", ""},
                                           RuleCase{"B3/S23:T90,90", ""}, RuleCase{"Life", ""},
                                           RuleCase{"B36/S23", "B36/S23"},
                                           RuleCase{"23/36", "B36/S23"},
                                           RuleCase{"B3/S234", "B3/S234"}, RuleCase{"B3", "B3/S"},
                                           RuleCase{"B2/S", "B2/S"}, RuleCase{" b0/s8 ", "B0/S8"},
                                           RuleCase{"B3678/S34678:T90,90", "B3678/S34678"}),
                         [](const auto& info) { return "Rule" + std::to_string(info.index); });

// Every family Golly writes: what the field runs is selected, the rest keeps the rule in force and
// says why in the reader's words; so does text that is no rule.
TEST(RuleKeptTest, ARuleIsSelectedAndATextThatIsNoRuleKeepsTheRuleWithTheReadersMessage) {
    const char* const rules[] = {
        "B2/S013V",
        "B2/S34H",
        "B2-a/S12",
        "B3/S2a34",
        "345/2/4",
        "B2/S345/C4",
        "MAPARYXfhZofugWaH7oaIDogBZofuhogOiAaIDogIAAgAAWaH7oaIDogGiA6ICAAIAAaIDogIAAgACAAIAAAAAAAA",
        "HighLife",
        "B3/B3",
        "S23",
        "B9/S23",
        "B3/S23:P90,90",
        "B3/S23:T0,5",
        "Wolfram 30"};
    for (const char* rule : rules) {
        SCOPED_TRACE(rule);
        FileFixture f(FieldKindId::Life);
        f.session.SetLifeRule("B36/S23");
        const FileResult r =
            LoadBytes(f.session, std::string("x = 1, y = 1, rule = ") + rule + "\no!", 2);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(f.session.board().Cells[45][45], 1);
        const LifeRuleReading reading = ReadLifeRule(rule);
        if (reading.rule) {
            EXPECT_EQ(f.session.LifeRuleText(), LifeRuleText(*reading.rule));
            EXPECT_EQ(r.note, Message(MessageKey::PatternRuleSelected,
                                      {InputExcerpt(LifeRuleText(*reading.rule), 40)}));
        } else {
            EXPECT_EQ(f.session.LifeRuleText(), "B36/S23");
            // The rule quoted, and the reader's reason: of a text that is no rule, the reason
            // alone.
            const bool unreadable = reading.error.Key() == MessageKey::LifeRuleUnreadable;
            EXPECT_EQ(r.note,
                      Message(MessageKey::PatternRuleKept,
                              {InputExcerpt(rule, 40),
                               unreadable ? *reading.error.Args()[1].Nested() : reading.error}));
            EXPECT_FALSE(reading.error.Empty());
        }
        EXPECT_EQ(f.window.status[2], r.note);
    }
    FileFixture f(FieldKindId::Life);
    EXPECT_EQ(LoadBytes(f.session, "x = 1, y = 1, rule = HighLife\no!", 2).note,
              Message(MessageKey::PatternRuleKept,
                      {"HighLife", Message(MessageKey::LifeRuleBadChar, {1, "H"})}));
}

// A pattern of many states loaded under a rule of two keeps its dying cells: the board takes the
// states of the rule the file names, which the load selects; an example alike.
TEST(ManyStateFileTest, APatternKeepsItsStatesUnderTheRuleItNames) {
    for (const bool example : {false, true}) {
        SCOPED_TRACE(example ? "example" : "load");
        FileFixture f(FieldKindId::Life);
        const std::string bytes = "x = 3, y = 1, rule = /2/4:T3,1\nABC!";
        TempDir dir;
        const std::string path = (dir / "brain.rle").string();
        WriteFileBytes(path, bytes);
        auto openExample = [&] {
            LoadedFile read = StartExample(f.session, FileFormats()[2], FieldKindId::Life);
            ReadFileInto(read, path, FileFormats()[2], {});
            return FinishExample(f.session, std::move(read), path, FieldKindId::Life);
        };
        const FileResult r = example ? openExample() : LoadBytes(f.session, bytes, 2);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(f.session.LifeRuleText(), "/2/4");
        const Board& board = f.session.board();
        ASSERT_EQ(board.ColCount, 3);
        EXPECT_EQ(board.States, 4);
        for (int32_t c = 0; c < 3; ++c) EXPECT_EQ(CellState(board, c, 0), c + 1) << c;
    }
}

TEST(RuleKeptTest, AFileWithoutARuleOrWithAnEmptyOneKeepsTheRuleInForce) {
    for (const auto& [bytes, entry] :
         std::vector<std::pair<std::string, size_t>>{{"x = 1, y = 1\no!", 2},
                                                     {"x = 1, y = 1, rule = \no!", 2},
                                                     {"#Life 1.05\n*\n", 1},
                                                     {"#Life 1.06\n0 0\n", 1},
                                                     {"O\n", 3}}) {
        SCOPED_TRACE(bytes);
        FileFixture f(FieldKindId::Life);
        f.session.SetLifeRule("B36/S23");
        const FileResult r = LoadBytes(f.session, bytes, entry);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(f.session.LifeRuleText(), "B36/S23");
        EXPECT_EQ(r.note, Message());
    }
}

// Life 1.05's "#R" (survival/birth) and "#N" (the normal rules), Life 1.06's "#R"; the last rule
// line wins. Whatever kind is current, the rule is Life's.
TEST(RuleLinesTest, LifeFilesSelectTheirRuleLines) {
    const struct {
        std::string bytes;
        std::string before, after;
    } cases[] = {{"#Life 1.05\n#R 23/36\n*\n", "B3/S23", "B36/S23"},
                 {"#Life 1.05\n#R 23/3\n*\n", "B3/S23", "B3/S23"},
                 {"#Life 1.05\n#R 23/3\n*\n", "B36/S23", "B3/S23"},
                 {"#Life 1.05\n#N\n*\n", "B36/S23", "B3/S23"},
                 {"#Life 1.05\n#R 23/36\n#P 0 0\n*\n#R 34/34\n", "B3/S23", "B34/S34"},
                 {"#Life 1.06\n#R 34/34\n0 0\n", "B3/S23", "B34/S34"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        for (const FieldKindId kind : {FieldKindId::Life, FieldKindId::Potential}) {
            FileFixture f(kind);
            f.session.SetLifeRule(c.before);
            const FileResult r = LoadBytes(f.session, c.bytes, 1);
            ASSERT_TRUE(r.ok) << r.error;
            EXPECT_EQ(f.session.LifeRuleText(), c.after);
            EXPECT_EQ(f.session.Kind(), kind);
            EXPECT_EQ(f.session.board().Cells[45][45], 1);
            EXPECT_EQ(r.note, c.before == c.after
                                  ? Message()
                                  : Message(MessageKey::PatternRuleSelected, {c.after}));
        }
    }
}

// Conway's rule named by a Life 1.05 file leaves everything as the import always did: the cells,
// the status bar, the field kind.
TEST(RuleLinesTest, ConwaysRuleLinesChangeNothingButTheCells) {
    FileFixture f(FieldKindId::Life);
    const SessionState before = f.session.Save();
    const std::vector<Message> panels(std::begin(f.window.status), std::end(f.window.status));
    const FileResult r =
        LoadBytes(f.session, "#Life 1.05\n#N\n#R 23/3\n#P -1 -1\n.*.\n..*\n***\n", 1);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(SetCells(f.session.board().Cells),
              (Cells{{45, 44}, {46, 45}, {44, 46}, {45, 46}, {46, 46}}));
    EXPECT_EQ(f.session.CurrentLifeRule(), before.lifeRule);
    EXPECT_EQ(std::vector<Message>(std::begin(f.window.status), std::end(f.window.status)), panels);
    EXPECT_EQ(f.session.Kind(), FieldKindId::Life);
}

// ":T" on an empty board sizes it as the torus, whole-board files included (Golly's left column
// at -(width div 2) is the board's column 0); on a board with cells, or for cells beyond the torus,
// the board is sized as for any pattern and the note names the torus.
TEST(TorusTest, AnEmptyBoardTakesTheFilesTorus) {
    const struct {
        const char* name;
        std::string bytes;
        bool drawn;  // a cell at (0, 0) before the load
        int columns, rows;
        Cells cells;  // of the pattern, (0, 0) aside
        Message note;
    } cases[] = {
        {"a glider on an empty board",
         "x = 3, y = 3, rule = B3/S23:T64,32\nbo$2bo$3o!",
         false,
         64,
         32,
         {{32, 15}, {33, 16}, {31, 17}, {32, 17}, {33, 17}},
         {}},
        {"the whole torus",
         "x = 64, y = 31, rule = B36/S23:T64,31\no$29$63bo!",
         false,
         64,
         31,
         {{0, 0}, {63, 30}},
         Message(MessageKey::PatternRuleSelected, {"B36/S23"})},
        {"a square's one side", "x = 1, y = 1, rule = B3/S23:T7\no!", false, 7, 7, {{3, 3}}, {}},
        {"a board with a cell",
         "x = 3, y = 3, rule = B3/S23:T64,32\nbo$2bo$3o!",
         true,
         90,
         90,
         {{45, 44}, {46, 45}, {44, 46}, {45, 46}, {46, 46}},
         Message(MessageKey::PatternTorusNotTaken, {64, 32, 90, 90})},
        {"cells beyond the torus",
         "x = 5, y = 1, rule = B3/S23:T3,3\n5o!",
         false,
         90,
         90,
         {{43, 45}, {44, 45}, {45, 45}, {46, 45}, {47, 45}},
         Message(MessageKey::PatternTorusNotTaken, {3, 3, 90, 90})},
        {"the board's own size",
         "x = 1, y = 1, rule = B3/S23:T90,90\no!",
         true,
         90,
         90,
         {{45, 45}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FileFixture f(FieldKindId::Life);
        if (c.drawn) f.session.ToggleCell(0, 0);
        const FileResult r = LoadBytes(f.session, c.bytes, 2);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(f.session.board().ColCount, c.columns);
        EXPECT_EQ(f.session.board().RowCount, c.rows);
        Cells expected = c.cells;
        if (c.drawn) expected.insert({0, 0});
        EXPECT_EQ(SetCells(f.session.board().Cells), expected);
        EXPECT_EQ(r.note, c.note);
    }
    // A torus beyond the memory is refused by the board's memory check, changing nothing.
    FileFixture f(FieldKindId::Life);
    const FileResult r =
        LoadBytes(f.session, "x = 1, y = 1, rule = B36/S23:T2000000000,2000000000\no!", 2);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(f.session.board().ColCount, 90);
    EXPECT_EQ(f.session.board().Cells.Count(), 0);
    EXPECT_EQ(f.session.LifeRuleText(), "B3/S23");
}

TEST(TorusTest, APasteNeverResizesAndKeepsTheRuleText) {
    const TextPattern p = ReadPatternText("x = 3, y = 3, rule = B36/S23:T64,32\nbo$2bo$3o!");
    EXPECT_EQ(p.cells.Columns(), 3);
    EXPECT_EQ(p.rule, "B36/S23:T64,32");
    EXPECT_EQ(ReadPatternText("#Life 1.05\n#R 23/36\n*\n").rule, "23/36");
    EXPECT_EQ(ReadPatternText(".O\n").rule, "");
}

// Save as RLE writes the whole board with its rule and torus, and Load brings all of it back onto
// an empty board of another size.
TEST(RleSaveTest, SavedRleLoadsBackWithItsRuleAndSize) {
    TempDir dir;
    const std::string path = (dir / "board.rle").string();
    FileFixture f(FieldKindId::Life);
    f.session.Resize(70, 50);
    f.session.SetLifeRule("B36/S23");
    for (const auto& [c, r] : Cells{{0, 0}, {69, 49}, {10, 20}, {11, 20}, {12, 20}, {35, 0}})
        f.session.ToggleCell(c, r);
    ASSERT_TRUE(SaveFile(f.session, path).ok);
    const std::string text = testing::ReadFileBytes(path);
    EXPECT_EQ(text.substr(0, text.find('\n')), "x = 70, y = 50, rule = B36/S23:T70,50");
    EXPECT_EQ(&FormatToWrite(path), &FileFormats()[2]);
    EXPECT_EQ(&FormatToWrite("BOARD.RLE"), &FileFormats()[2]);
    EXPECT_EQ(&FormatToWrite("board.lif"), &BoardFileFormat()) << "a format only read";
    EXPECT_EQ(&FormatToWrite("board"), &BoardFileFormat());

    FileFixture back(FieldKindId::Life);
    const FileResult r = LoadFile(back.session, path, *FormatForPath(path));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(back.session.board().ColCount, 70);
    EXPECT_EQ(back.session.board().RowCount, 50);
    EXPECT_EQ(back.session.board().Cells, f.session.board().Cells);
    EXPECT_EQ(back.session.LifeRuleText(), "B36/S23");
    EXPECT_EQ(r.note, Message(MessageKey::PatternRuleSelected, {"B36/S23"}));
}

// Only the board file drops the rule, and only one other than Conway's.
TEST(RleSaveTest, TheBoardFileWarnsOfARuleItDoesNotKeep) {
    FileFixture f(FieldKindId::Life);
    EXPECT_EQ(SaveWarning(f.session, BoardFileFormat()), Message());
    f.session.SetLifeRule("B36/S23");
    EXPECT_EQ(SaveWarning(f.session, BoardFileFormat()),
              Message(MessageKey::BoardFileDropsRule, {"B36/S23"}));
    EXPECT_EQ(SaveWarning(f.session, FileFormats()[2]), Message());
}

// --- Malformed files and patterns too big -------------------------------------------------------

struct BadCase {
    const char* name;
    const Format* format;
    std::string bytes;
    Message message;
    /// A pattern too big for the memory: the board size the one check refuses (message unused).
    int64_t noRoomColumns = 0, noRoomRows = 0;
};

class MalformedTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(MalformedTest, IsRefusedWithItsLineAndChangesNothing) {
    FileFixture f(FieldKindId::Life);
    EditBoard(f.session, [&](Board& b) {
        b.Cells[45][45] = 1;
        b.Cells[3][80] = 1;
        b.Trail[44][44] = 1;
    });
    const Board before = f.session.board();
    const testing::ScopedBoardBudget budget(BoardBytes(1024, 1024));
    const BadCase& c = GetParam();
    EXPECT_EQ(testing::ThrownMessage([&] {
                  EditBoard(f.session, [&](Board& b) { return c.format->import(b, c.bytes); });
              }),
              c.noRoomColumns ? testing::NoRoomMessage(c.noRoomColumns, c.noRoomRows) : c.message);
    testing::ExpectBoardUnchanged(f.session, before);
}

using K = MessageKey;
const Message kNoHeader(K::RleNoHeader);
const Message kHeader(K::RleBadHeader);
const Message kCount(K::RleBadCount);
const Message kPair(K::Life106BadLine);
const Message kTooLong(K::PatternSideTooLong, {2147483647});

// The message of line n of a pattern file.
Message Line(int n, Message what) { return Message(K::PatternLine, {n, std::move(what)}); }
// The message of a pattern that needs a board side beyond the largest one.
Message TooLarge(const char* columns, int rows) {
    return Message(K::PatternTooLarge, {columns, rows, 2147483647});
}

INSTANTIATE_TEST_SUITE_P(
    Formats, MalformedTest,
    ::testing::Values(
        BadCase{"RleEmptyFile", &kRle, "", kNoHeader},
        BadCase{"RleOnlyComments", &kRle, "#C a\n#N b\n", kNoHeader},
        BadCase{"RleNoHeader", &kRle, "#C a\nbo$2bo$3o!", Line(2, kHeader)},
        BadCase{"RleNegativeWidth", &kRle, "x = -3, y = 1\no!", Line(1, kHeader)},
        BadCase{"RleNoHeight", &kRle, "\nx = 3\no!", Line(2, kHeader)},
        BadCase{"RleHeightNotANumber", &kRle, "x = 3, y = two\no!", Line(1, kHeader)},
        BadCase{"RleZeroCount", &kRle, "x = 3, y = 1\n#C\n0o!", Line(3, kCount)},
        BadCase{"RleCountBeforeEnd", &kRle, "x = 3, y = 1\n3o\n2!", Line(3, kCount)},
        BadCase{"RleCountAtEndOfFile", &kRle, "x = 3, y = 1\r\n3o2", Line(2, kCount)},
        BadCase{"RleStrangeCharacter", &kRle, "x = 3, y = 1\nbo$\n2b%!",
                Line(3, Message(K::RleBadChar, {"«%»"}))},
        BadCase{"RleByteOutsideAscii", &kRle, "x = 3, y = 1\n\xC0!",
                Line(2, Message(K::RleBadChar, {Message(K::CharCode, {192})}))},
        BadCase{"RleHugeCount", &kRle, "x = 1, y = 1\n99999999999999999999999o!",
                Line(2, kTooLong)},
        BadCase{"RleHugeRowCount", &kRle, "x = 1, y = 1\no\n4000000000$o!", Line(3, kTooLong)},
        BadCase{"RleRowPastTheLargestSide", &kRle, "x = 0, y = 0\n2147483647bo!",
                Line(2, kTooLong)},
        BadCase{"RleBeyond32Bits", &kRle, "x = 0, y = 0\n1500000000b!", TooLarge("3000000000", 2)},
        BadCase{"RleBeyondTheMemory", &kRle, "x = 2000, y = 2000\no!", {}, 2002, 2002},
        // The header asks for 100002 x 100002: refused by the budget before a layer is made.
        BadCase{"RleHugeHeaderBeyondTheMemory",
                &kRle,
                "x = 100000, y = 100000\n100000o!",
                {},
                100002,
                100002},
        // The side limit on both sides: 2 * (1073741822 + 1) passes it (and meets the budget),
        // 2 * (1073741823 + 1) does not.
        BadCase{"RleSideWithinTheLimit", &kRle, "x = 0, y = 0\n1073741822bo!", {}, 2147483646, 90},
        BadCase{"RleSideOneBeyondTheLimit", &kRle, "x = 0, y = 0\n1073741823bo!",
                TooLarge("2147483648", 2)},
        BadCase{"Life106Word", &kLif, "#Life 1.06\n0 0\n1 x\n", Line(3, kPair)},
        BadCase{"Life106OneNumber", &kLif, "#Life 1.06\n\n  5  \n", Line(3, kPair)},
        BadCase{"Life106ThreeNumbers", &kLif, "#Life 1.06\r\n1 2 3\r\n", Line(2, kPair)},
        BadCase{"Life106Beyond32BitIntegers", &kLif, "#Life 1.06\n2147483648 0\n", Line(2, kPair)},
        BadCase{"Life106TooWide", &kLif, "#Life 1.06\n2147483647 0\n", TooLarge("4294967296", 2)},
        BadCase{"Life106BeyondTheMemory", &kLif, "#Life 1.06\n0 0\n-700 700\n", {}, 1402, 1402},
        BadCase{"Life106FarApartBeyondTheMemory",
                &kLif,
                "#Life 1.06\n0 0\n30000 30000\n",
                {},
                60002,
                60002},
        BadCase{"CellsLetter", &kCells, "!c\n.O.\n.X.\n",
                Line(3, Message(K::PlainBadChar, {"«X»"}))},
        BadCase{"CellsLowerCaseO", &kCells, "o", Line(1, Message(K::PlainBadChar, {"«o»"}))},
        BadCase{"CellsInnerBlank", &kCells, "!\n!\nO O\n",
                Line(3, Message(K::PlainBadChar, {Message(K::CharCode, {32})}))},
        BadCase{"CellsBeyondTheMemory", &kCells, std::string(20000, 'O'), {}, 20002, 90}),
    [](const auto& info) { return std::string(info.param.name); });

// The budget on both sides: a board of exactly the budget is made, one byte less refuses it.
TEST(FormatBudgetTest, TheBoardTheHeaderAsksForIsWeighedAgainstTheBudgetOnBothSides) {
    // One cell 150 columns left of and 100 rows above the centre: 302 x 202, centre (151, 101).
    const std::string rle = "x = 300, y = 200\no!";
    for (const int64_t spare : {0, -1}) {
        SCOPED_TRACE(spare);
        FileFixture f(FieldKindId::Life);
        const Board before = f.session.board();
        const testing::ScopedBoardBudget budget(BoardBytes(302, 202) + spare);
        const Message error = testing::ThrownMessage([&] {
            EditBoard(f.session, [&](Board& b) { return ImportRlePattern(b, rle); });
        });
        if (spare == 0) {
            EXPECT_EQ(error, Message::Text("<no error>"));
            EXPECT_EQ(f.session.board().ColCount, 302);
            EXPECT_EQ(f.session.board().RowCount, 202);
            EXPECT_EQ(SetCells(f.session.board().Cells), (Cells{{1, 1}}));
        } else {
            EXPECT_EQ(error, testing::NoRoomMessage(302, 202));
            testing::ExpectBoardUnchanged(f.session, before);
        }
    }
}

// --- Line ends ----------------------------------------------------------------------------------

// LF, CR LF and the old CR alone end lines alike in every format, read from a file or as text.
TEST(LineEndTest, LfCrLfAndCrAloneEndLinesInEveryFormat) {
    struct Case {
        const Format* format;
        const char* lines;  // "\n" stands for the line end
    };
    const Case cases[] = {
        {&kRle, "#N Glider\nx = 3, y = 3, rule = B3/S23\nbob$2bo$\n3o!\n"},
        {&kLif, "#Life 1.05\n#P -1 -1\n.*.\n..*\n***\n"},
        {&kLif, "#Life 1.06\n0 -1\n1 0\n-1 1\n0 1\n1 1\n"},
        {&kCells, "!Name: Glider\n.O.\n..O\nOOO\n"},
    };
    const Cells glider = {{45, 44}, {46, 45}, {44, 46}, {45, 46}, {46, 46}};
    for (const Case& c : cases) {
        for (const std::string end : {"\n", "\r\n", "\r"}) {
            std::string text;
            for (const char* p = c.lines; *p; ++p) text += *p == '\n' ? end : std::string(1, *p);
            SCOPED_TRACE(text);
            FileFixture f(FieldKindId::Life);
            EditBoard(f.session, [&](Board& b) { return c.format->import(b, text); });
            EXPECT_EQ(SetCells(f.session.board().Cells), glider);
            EXPECT_EQ(SetCells(ReadPatternText(text).cells),
                      (Cells{{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}));
        }
    }
}

// --- Life 1.05 or 1.06 --------------------------------------------------------------------------

struct DetectCase {
    const char* name;
    std::string bytes;
    // The answer expected of IsLife106, which also decides the cells that the import must give.
    bool life106;
};

class LifeDetectionTest : public ::testing::TestWithParam<DetectCase> {};

TEST_P(LifeDetectionTest, TheFirstLineChoosesTheReader) {
    // The detection is checked by itself and then through ImportLifeFile, so the two can't
    // disagree unnoticed.
    EXPECT_EQ(IsLife106(GetParam().bytes), GetParam().life106);
    FileFixture f(FieldKindId::Life);
    EditBoard(f.session, [&](Board& b) { return ImportLifeFile(b, GetParam().bytes); });
    // Read as 1.06, "1 2" is the one cell (46, 47); read as 1.05 it is a row of three live
    // characters from the centre on.
    const Cells expected = GetParam().life106 ? Cells{{46, 47}} : Row(45, 47, 45);
    EXPECT_EQ(SetCells(f.session.board().Cells), expected);
}

INSTANTIATE_TEST_SUITE_P(
    FormatHeaders, LifeDetectionTest,
    ::testing::Values(DetectCase{"Life106", "#Life 1.06\n1 2\n", true},
                      DetectCase{"Life106CrLf", "#Life 1.06\r\n1 2\r\n", true},
                      DetectCase{"Life106TrailingBlanks", "#Life 1.06 \t\n1 2", true},
                      DetectCase{"Life106AfterByteOrderMark", "\xEF\xBB\xBF#Life 1.06\n1 2\n",
                                 true},
                      DetectCase{"Life105", "#Life 1.05\n1 2\n", false},
                      DetectCase{"NoHeader", "1 2\n", false},
                      DetectCase{"HeaderNotFirst", "#D x\n#Life 1.06\n1 2\n", false},
                      DetectCase{"LowerCase", "#life 1.06\n1 2\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- RLE or plain text ---------------------------------------------------------------------------

// The header is told by its "x" and "=", whatever their case and the blanks around them, and is
// read whatever they are: the same glider from a file whose name has no ending and from text. A
// first line that only starts with an "x", or names y first, is a plain text pattern's, refused as
// one.
TEST(RleDetectionTest, TheHeaderIsToldWhateverItsCaseAndBlanks) {
    const Cells glider = {{45, 44}, {46, 45}, {44, 46}, {45, 46}, {46, 46}};
    const struct {
        const char* header;
        bool rle;
    } cases[] = {
        {"x=3,y=3", true},
        {"X = 3, Y = 3", true},
        {"x = 3 , y = 3", true},
        {"X=3, Y=3, Rule = B3/S23", true},
        {"\tx\t=\t3,\ty\t=\t3\t", true},
        {"  x = 3, y = 3", true},
        {"xo = 3, y = 3", false},
        {"y = 3, x = 3", false},
    };
    TempDir dir;
    const std::string path = (dir / "glider").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        const std::string text = std::string(c.header) + "\nbo$2bo$3o!\n";
        EXPECT_EQ(ScanForText(text) == ScanRlePattern, c.rle);
        EXPECT_EQ(ScanForText(text) == ScanPlainTextPattern, !c.rle);
        WriteFileBytes(path, text);
        FileFixture f(FieldKindId::Life);
        const FileResult r = LoadFile(f.session, path, ContentFormat());
        TBoolField pasted;
        const Message pasteError =
            testing::ThrownMessage([&] { pasted = ReadPatternText(text).cells; });
        if (c.rle) {
            EXPECT_TRUE(r.ok) << r.error;
            EXPECT_EQ(SetCells(f.session.board().Cells), glider);
            EXPECT_EQ(pasteError, Message::Text("<no error>"));
            EXPECT_TRUE(pasted == testing::LayerFromRows({".o.", "..o", "ooo"}));
        } else {
            EXPECT_FALSE(r.ok);
            const Message refused =
                Line(1, Message(K::PlainBadChar, {"«" + std::string(1, c.header[0]) + "»"}));
            EXPECT_EQ(r.error, refused);
            EXPECT_EQ(pasteError, refused);
            EXPECT_TRUE(SetCells(f.session.board().Cells).empty());
        }
    }
}

// --- What an import leaves alone ----------------------------------------------------------------

struct UntouchedCase {
    const char* name;
    const Format* format;
    std::string bytes;
    // The box [left, right] x [top, bottom] that the pattern may change.
    int left, top, right, bottom;
};

class UntouchedTest : public ::testing::TestWithParam<UntouchedCase> {};

TEST_P(UntouchedTest, OnlyThePatternsCellsChange) {
    FileFixture f(FieldKindId::Life);
    Session& s = f.session;
    s.Spray();
    EditState(s, [](SessionState& state) {
        state.board.Trail[45][45] = 1;
        state.board.Trail[0][89] = 1;
        state.StepNo = 17;
        state.PrevPopulation = 5;
    });
    const Board before = s.board();
    const UntouchedCase& c = GetParam();
    EditBoard(s, [&](Board& b) { return c.format->import(b, c.bytes); });
    EXPECT_EQ(s.board().Trail, before.Trail);
    EXPECT_EQ(s.StepNo(), 17);
    EXPECT_EQ(s.PrevPopulation(), 5);
    EXPECT_EQ(s.Kind(), FieldKindId::Life);
    for (int p = 0; p < StatusPanelCount; ++p)
        EXPECT_EQ(f.window.status[p], kInitialStatusTexts[p]);
    int changedInside = 0;
    for (int col = 0; col < 90; ++col)
        for (int row = 0; row < 90; ++row) {
            const bool inside = col >= c.left && col <= c.right && row >= c.top && row <= c.bottom;
            if (!inside)
                ASSERT_EQ(s.board().Cells[col][row], before.Cells[col][row]) << col << "," << row;
            else
                changedInside += s.board().Cells[col][row] != before.Cells[col][row];
        }
    // Sprayed cells are live about half the time, so a pattern of several cells changes some.
    EXPECT_GT(changedInside, 0);
}

// The RLE pattern is 7 by 4, so it starts at (45 - 3, 45 - 2) = (42, 43), but its text writes only
// rows 43 to 45. The box therefore ends at 45, and the declared fourth row must keep its cells.
// The Life 1.06 offsets run from -3 to 3 and from -2 to 1, giving columns 42 to 48 and rows 43 to
// 46. The plain text has 3 rows and starts at row 44.
INSTANTIATE_TEST_SUITE_P(
    Formats, UntouchedTest,
    ::testing::Values(
        UntouchedCase{"Rle", &kRle, "x = 7, y = 4\n7o$3b2o$b5o2$!", 42, 43, 48, 45},
        UntouchedCase{"Life106", &kLif, "#Life 1.06\n-3 -2\n3 1\n0 0\n1 0\n2 0\n-1 0\n-2 0\n", 42,
                      43, 48, 46},
        UntouchedCase{"Cells", &kCells, "!\nOOOOOOO\n...OO\n.OOOOO\n", 42, 44, 48, 46}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormatGrowthTest, GrowingKeepsTheOldCellsAndCentresOnTheNewBoard) {
    FileFixture f(FieldKindId::Life);
    EditBoard(f.session, [&](Board& b) {
        b.Cells[0][0] = 1;
        b.Cells[89][89] = 1;
    });
    // Cell (-100, 0) needs 2 * (100 + 1) = 202 columns; the centre moves to column 101.
    EditBoard(f.session,
              [&](Board& b) { return ImportLife106Pattern(b, "#Life 1.06\n-100 0\n5 0\n"); });
    EXPECT_EQ(f.session.board().ColCount, 202);
    EXPECT_EQ(f.session.board().RowCount, 90);
    EXPECT_EQ(SetCells(f.session.board().Cells), (Cells{{0, 0}, {89, 89}, {1, 45}, {106, 45}}));
}

}  // namespace
}  // namespace orvane
