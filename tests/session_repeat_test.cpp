// SPDX-License-Identifier: GPL-3.0-or-later
// Boards that repeat, run ahead and stepped plainly side by side: every shown step's texts, the
// repaints, the chart's figures, the random draws and the final state are the same; the bounds of
// a pass (the next shown step, the limit, the 32-bit counter); what makes the session forget a
// period; and the block comparison of the layers.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "core/random.h"
#include "session/repeat_watch.h"
#include "session/session.h"
#include "support/board_budget.h"
#include "support/edit_state.h"
#include "support/fake_window.h"

using namespace orvane;
using namespace orvane::testing;
using K = orvane::MessageKey;

namespace {

/// A fake window that also keeps the figures the chart would get.
class ChartingWindow : public FakeWindow {
public:
    bool WantsStepFigures() override { return true; }
    void StepShown(const StepFigures& f) override {
        figures.push_back(std::to_string(f.StepNo) + " " + std::to_string(f.Population) + " " +
                          std::to_string(f.Births) + " " + std::to_string(f.Deaths));
    }
    std::vector<std::string> figures;
};

// The sessions step on one thread: the threads' sharing of a step is tested with the rules, and one
// thread keeps these long tables quick on a busy machine.

/// Cells given as rows of text ('o' set), placed with their top left corner at (column, row).
struct Piece {
    std::vector<std::string> rows;
    int32_t column = 0;
    int32_t row = 0;
};

const std::vector<std::string> kBlock = {"oo", "oo"};
const std::vector<std::string> kBlinker = {"ooo"};
const std::vector<std::string> kDiagonal = {"o..", ".o.", "..o"};
const std::vector<std::string> kGlider = {".o.", "..o", "ooo"};
const std::vector<std::string> kRPentomino = {".oo", "oo.", ".o."};
// A row of ten becomes the pentadecathlon in two steps.
const std::vector<std::string> kTenInARow = {"oooooooooo"};
const std::vector<std::string> kPulsar = {
    "..ooo...ooo..", ".............", "o....o.o....o", "o....o.o....o", "o....o.o....o",
    "..ooo...ooo..", ".............", "..ooo...ooo..", "o....o.o....o", "o....o.o....o",
    "o....o.o....o", ".............", "..ooo...ooo.."};

/// Gravity columns, each written from the top row down ('1' set), as rows of text.
std::vector<std::string> Columns(const std::vector<std::string>& columns) {
    std::vector<std::string> rows(columns.at(0).size());
    for (const std::string& column : columns)
        for (size_t r = 0; r < column.size(); ++r) rows[r] += column[r] == '1' ? 'o' : '.';
    return rows;
}

void Prepare(Session& session, FieldKindId kind, int32_t columns, int32_t rows,
             const std::vector<Piece>& pieces) {
    session.Resize(columns, rows);
    session.SelectFieldKind(kind);
    EditBoard(session, [&](Board& board) {
        for (const Piece& piece : pieces)
            for (size_t r = 0; r < piece.rows.size(); ++r)
                for (size_t c = 0; c < piece.rows[r].size(); ++c)
                    if (piece.rows[r][c] == 'o')
                        board.Cells[(piece.column + static_cast<int32_t>(c)) % columns]
                                   [(piece.row + static_cast<int32_t>(r)) % rows] = true;
    });
}

/// What a run leaves behind.
struct Outcome {
    StatusLog statusLog;
    std::vector<std::string> figures;
    int repaints = 0;
    TColor indicator = 0;
    RandomGenerator random;
    SessionState end;
    int64_t passed = 0;
    int64_t period = 0;
};

struct RepeatCase {
    const char* name;
    FieldKindId kind;
    int32_t columns, rows;
    std::vector<Piece> pieces;
    int64_t steps;
    std::string showEvery;
    int64_t period;  // the period the session finds by the end, 0 for none
    bool passes;     // whether any step is passed over
};

/// Steps as the batch runner does: whole periods are passed over before each step when ahead,
/// and the last step is always computed.
Outcome RunCase(const RepeatCase& c, bool ahead) {
    ChartingWindow window;
    Session session(window, Rules::Fast, 1);
    Prepare(session, c.kind, c.columns, c.rows, c.pieces);
    const StepSettings settings{c.showEvery, false};
    Outcome out;
    for (int64_t i = 1; i <= c.steps; ++i) {
        if (ahead) {
            const int64_t passed = session.PassOverRepeats(settings, c.steps - i);
            i += passed;
            out.passed += passed;
        }
        session.DoStep(settings);
    }
    out.statusLog = window.statusLog;
    out.figures = window.figures;
    out.repaints = window.repaints;
    out.indicator = window.indicator;
    out.random = session.Random();
    out.end = session.Save();
    out.period = session.RepeatPeriod();
    return out;
}

class RepeatTable : public ::testing::TestWithParam<RepeatCase> {};

}  // namespace

TEST_P(RepeatTable, RunningAheadShowsWhatSteppingShows) {
    const RepeatCase& c = GetParam();
    const Outcome plain = RunCase(c, false);
    const Outcome ahead = RunCase(c, true);

    EXPECT_EQ(plain.passed, 0);
    EXPECT_EQ(ahead.statusLog, plain.statusLog);
    EXPECT_EQ(ahead.figures, plain.figures);
    EXPECT_EQ(ahead.repaints, plain.repaints);
    EXPECT_EQ(ahead.indicator, plain.indicator);
    EXPECT_TRUE(ahead.random == plain.random) << "the indicator draws as many numbers";
    EXPECT_EQ(ahead.end.StepNo, c.steps);
    EXPECT_EQ(ahead.end.board, plain.end.board);
    EXPECT_EQ(ahead.end.PrevPopulation, plain.end.PrevPopulation);
    EXPECT_EQ(ahead.end.Births, plain.end.Births);
    EXPECT_EQ(ahead.end.Deaths, plain.end.Deaths);
    EXPECT_TRUE(ahead.end == plain.end);
    EXPECT_EQ(ahead.period, c.period);
    EXPECT_EQ(plain.period, c.period);
    if (c.passes)
        EXPECT_GT(ahead.passed, 0);
    else
        EXPECT_EQ(ahead.passed, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, RepeatTable,
    ::testing::Values(
        RepeatCase{"Block", FieldKindId::Life, 10, 10, {{kBlock, 4, 4}}, 3000, "1000", 1, true},
        RepeatCase{"DiesThenStaysEmpty",
                   FieldKindId::Life,
                   10,
                   10,
                   {{kDiagonal, 3, 3}},
                   100,
                   "-7",
                   1,
                   true},
        RepeatCase{"Blinker", FieldKindId::Life, 10, 10, {{kBlinker, 3, 4}}, 5000, "1000", 2, true},
        RepeatCase{"Pulsar", FieldKindId::Life, 20, 20, {{kPulsar, 3, 3}}, 3001, "997", 3, true},
        RepeatCase{"Pentadecathlon",
                   FieldKindId::Life,
                   30,
                   30,
                   {{kTenInARow, 10, 14}},
                   5000,
                   "1000",
                   15,
                   true},
        RepeatCase{"GliderRoundTenByTen",
                   FieldKindId::Life,
                   10,
                   10,
                   {{kGlider, 1, 1}},
                   5000,
                   "1000",
                   40,
                   true},
        RepeatCase{"GliderAndBlockOnAHundred",
                   FieldKindId::Life,
                   100,
                   100,
                   {{kGlider, 1, 1}, {kBlock, 50, 70}},
                   5000,
                   "1000",
                   400,
                   true},
        // 1024 words: the glider leaves and enters many of the comparison's blocks.
        RepeatCase{"GliderRound256",
                   FieldKindId::Life,
                   256,
                   256,
                   {{kGlider, 7, 3}},
                   5000,
                   "abc",
                   1024,
                   true},
        RepeatCase{"BlinkerAndPulsar",
                   FieldKindId::Life,
                   40,
                   40,
                   {{kBlinker, 30, 5}, {kPulsar, 5, 20}},
                   2000,
                   "0",
                   6,
                   true},
        RepeatCase{"BlinkerPulsarPentadecathlon",
                   FieldKindId::Life,
                   64,
                   64,
                   {{kBlinker, 40, 5}, {kPulsar, 5, 30}, {kTenInARow, 35, 40}},
                   3000,
                   "1000",
                   30,
                   true},
        // Shown every 7th step, a period of 30 never fits between two shown steps.
        RepeatCase{"PeriodLongerThanTheShownSteps",
                   FieldKindId::Life,
                   64,
                   64,
                   {{kBlinker, 40, 5}, {kPulsar, 5, 30}, {kTenInARow, 35, 40}},
                   3000,
                   "-7",
                   30,
                   false},
        // Settles at step 795 into blinkers and still lifes.
        RepeatCase{"RPentominoSettles",
                   FieldKindId::Life,
                   64,
                   64,
                   {{kRPentomino, 32, 32}},
                   5000,
                   "1000",
                   2,
                   true},
        // Settles at step 1531; every step is shown, so none is passed over.
        RepeatCase{"RPentominoEveryStepShown",
                   FieldKindId::Life,
                   80,
                   50,
                   {{kRPentomino, 40, 25}},
                   4000,
                   "-1",
                   2,
                   false},
        RepeatCase{"GliderNotYetRound",
                   FieldKindId::Life,
                   100,
                   100,
                   {{kGlider, 1, 1}},
                   399,
                   "0",
                   0,
                   false},
        RepeatCase{"GravityEight",
                   FieldKindId::Gravity,
                   2,
                   9,
                   {{Columns({"000000001", "000100001"}), 0, 0}},
                   1000,
                   "1000",
                   8,
                   true},
        RepeatCase{"GravitySettlesToOne",
                   FieldKindId::Gravity,
                   2,
                   9,
                   {{Columns({"011111111", "000000000"}), 0, 0}},
                   1000,
                   "997",
                   1,
                   true},
        RepeatCase{"GravityTwo",
                   FieldKindId::Gravity,
                   1,
                   11,
                   {{Columns({"01010101001"}), 0, 0}},
                   1000,
                   "-7",
                   2,
                   true},
        RepeatCase{"GravityThree",
                   FieldKindId::Gravity,
                   1,
                   13,
                   {{Columns({"0010010010001"}), 0, 0}},
                   1000,
                   "0",
                   3,
                   true},
        RepeatCase{"GravitySix",
                   FieldKindId::Gravity,
                   2,
                   13,
                   {{Columns({"0010010010001", "0101010101001"}), 0, 0}},
                   1000,
                   "abc",
                   6,
                   true},
        RepeatCase{"GravityTen",
                   FieldKindId::Gravity,
                   3,
                   11,
                   {{Columns({"01010101001", "00001000001", "00000000000"}), 0, 0}},
                   1001,
                   "1000",
                   10,
                   true},
        RepeatCase{"GravityEveryStepShown",
                   FieldKindId::Gravity,
                   1,
                   13,
                   {{Columns({"0010010010001"}), 0, 0}},
                   300,
                   "-1",
                   3,
                   false}),
    [](const ::testing::TestParamInfo<RepeatCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The bounds of a pass

namespace {

struct BoundCase {
    const char* name;
    std::vector<std::string> pattern;  // a blinker (period 2) or a pulsar (period 3)
    int32_t known;                     // the step at which the period is known
    std::string showEvery;
    int64_t limit;
    int64_t passed;
};

class PassBounds : public ::testing::TestWithParam<BoundCase> {};

}  // namespace

TEST_P(PassBounds, PassesWholePeriodsWithinEveryBound) {
    const BoundCase& c = GetParam();
    FakeWindow window;
    Session session(window, Rules::Fast, 1);
    Prepare(session, FieldKindId::Life, 20, 20, {{c.pattern, 3, 3}});
    // Brent's windows: the blinker repeats the copy taken after its 2nd step at its 4th, the
    // pulsar the one after its 4th at its 7th.
    const int64_t period = c.pattern == kBlinker ? 2 : 3;
    const int32_t stepsToKnow = period == 2 ? 4 : 7;
    EditState(session, [&](SessionState& s) { s.StepNo = c.known - stepsToKnow; });
    const StepSettings quiet{"0", false};
    for (int i = 0; i < stepsToKnow; ++i) {
        EXPECT_EQ(session.RepeatPeriod(), 0);
        session.DoStep(quiet);
    }
    ASSERT_EQ(session.StepNo(), c.known);
    ASSERT_EQ(session.RepeatPeriod(), period);

    const SessionState before = session.Save();
    const StatusLog log = window.statusLog;
    const int repaints = window.repaints;
    EXPECT_EQ(session.PassOverRepeats({c.showEvery, false}, c.limit), c.passed);
    EXPECT_EQ(int64_t{session.StepNo()}, int64_t{c.known} + c.passed);
    EXPECT_EQ(session.board(), before.board);
    EXPECT_EQ(session.PrevPopulation(), before.PrevPopulation);
    EXPECT_EQ(session.Births(), before.Births);
    EXPECT_EQ(session.Deaths(), before.Deaths);
    EXPECT_EQ(window.statusLog, log) << "passing shows nothing";
    EXPECT_EQ(window.repaints, repaints);
    EXPECT_EQ(session.RepeatPeriod(), period);
}

constexpr int64_t kNoLimit = INT64_MAX;

INSTANTIATE_TEST_SUITE_P(
    Bounds, PassBounds,
    ::testing::Values(
        // Up to the step before the shown one, in whole periods.
        BoundCase{"RoomOfOddLength", kBlinker, 10, "1000", kNoLimit, 988},
        BoundCase{"RoomOfWholePeriods", kBlinker, 11, "1000", kNoLimit, 988},
        BoundCase{"PulsarRoom", kPulsar, 10, "1000", kNoLimit, 987},
        BoundCase{"OneBeforeTheShownStep", kBlinker, 998, "1000", kNoLimit, 0},
        BoundCase{"TwoBeforeTheShownStep", kBlinker, 997, "1000", kNoLimit, 2},
        BoundCase{"OnTheShownStep", kBlinker, 1000, "1000", kNoLimit, 998},
        BoundCase{"NegativeShowEvery", kBlinker, 10, "-7", kNoLimit, 2},
        BoundCase{"PulsarNegativeShowEvery", kPulsar, 10, "-7", kNoLimit, 3},
        BoundCase{"EveryStepShown", kBlinker, 10, "-1", kNoLimit, 0},
        BoundCase{"NegativeStepNumbers", kBlinker, -2000, "1000", kNoLimit, 998},
        BoundCase{"NegativeStepBeforeTheShownOne", kBlinker, -1001, "1000", kNoLimit, 0},
        // The limit.
        BoundCase{"LimitOdd", kBlinker, 10, "abc", 7, 6},
        BoundCase{"LimitWholePeriods", kBlinker, 10, "abc", 8, 8},
        BoundCase{"LimitBelowAPeriod", kBlinker, 10, "abc", 1, 0},
        BoundCase{"LimitZero", kBlinker, 10, "abc", 0, 0},
        BoundCase{"LimitNegative", kBlinker, 10, "abc", -5, 0},
        BoundCase{"LimitBeforeTheShownStep", kBlinker, 10, "1000", 100, 100},
        // The 32-bit counter never wraps.
        BoundCase{"UpToTheLargestStep", kBlinker, INT32_MAX - 10, "0", kNoLimit, 10},
        BoundCase{"WholePeriodsBelowTheLargestStep", kBlinker, INT32_MAX - 9, "0", kNoLimit, 8},
        BoundCase{"AtTheLargestStep", kBlinker, INT32_MAX, "0", kNoLimit, 0},
        BoundCase{"ShownLargestStep", kBlinker, INT32_MAX - 10, "2147483647", kNoLimit, 8},
        BoundCase{"ShownStepPastTheLargestStep", kBlinker, INT32_MAX - 10, "-2147483648", kNoLimit,
                  10}),
    [](const ::testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

TEST(NextShownStep, FollowsTheShowEveryRule) {
    struct Case {
        std::string text;
        int32_t stepNo;
        std::optional<int64_t> next;
    };
    const std::vector<Case> cases = {
        {"1000", 0, 1000},
        {"1000", 999, 1000},
        {"1000", 1000, 2000},
        {"-7", 10, 14},
        {"-7", 13, 14},
        {"-7", 14, 21},
        {"-1", 5, 6},
        {"1", 5, 6},
        {"1000", -1001, -1000},
        {"1000", -1000, 0},
        {"3", -5, -3},
        {"0", 5, std::nullopt},
        {"abc", 5, std::nullopt},
        {"", 5, std::nullopt},
        {"1.5", 5, std::nullopt},
        {"2147483647", INT32_MAX - 1, INT32_MAX},
        {"2147483647", INT32_MAX, 4294967294},
        {"-2147483648", INT32_MIN, 0},
        {"-2147483648", -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextShownStep(c.text, c.stepNo), c.next) << c.text << " after " << c.stepNo;
}

// A shown step after a pass is what a plain step shows: the step before it is not passed over.
TEST(PassOverRepeats, TheShownStepAfterAPassIsComputed) {
    FakeWindow window;
    Session session(window, Rules::Fast, 1);
    Prepare(session, FieldKindId::Life, 20, 20, {{kBlinker, 3, 3}});
    const StepSettings settings{"1000", false};
    for (int i = 0; i < 4; ++i) session.DoStep(settings);
    ASSERT_EQ(session.RepeatPeriod(), 2);
    EXPECT_EQ(session.PassOverRepeats(settings, kNoLimit), 994);
    session.DoStep(settings);
    EXPECT_EQ(session.StepNo(), 999);
    EXPECT_EQ(window.repaints, 0);
    EXPECT_EQ(session.PassOverRepeats(settings, kNoLimit), 0);
    session.DoStep(settings);
    EXPECT_EQ(window.status[0], Message(K::StatusStep, {1000}));
    EXPECT_EQ(window.status[5], Message(K::StatusStationaryStep, {1000}));
    EXPECT_EQ(window.repaints, 1);
}

// ---------------------------------------------------------------------------------------------
// What the session forgets a period for

namespace {

struct ChangeCase {
    const char* name;
    std::function<void(Session&)> change;
    bool forgets;
};

class ForgetOnChange : public ::testing::TestWithParam<ChangeCase> {};

}  // namespace

TEST_P(ForgetOnChange, APeriodHoldsOnlyUntilTheBoardChanges) {
    const ChangeCase& c = GetParam();
    FakeWindow window;
    window.answerEveryPoint = true;
    Session session(window, Rules::Fast, 1);
    Prepare(session, FieldKindId::Life, 20, 20, {{kBlinker, 3, 3}});
    for (int i = 0; i < 4; ++i) session.DoStep({"0", false});
    ASSERT_EQ(session.RepeatPeriod(), 2);
    c.change(session);
    EXPECT_EQ(session.RepeatPeriod(), c.forgets ? 0 : 2);
    if (!session.PotentialFieldCurrent()) {
        EXPECT_EQ(session.PassOverRepeats({"0", false}, 100) > 0, !c.forgets);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ForgetOnChange,
    ::testing::Values(
        ChangeCase{"Restore", [](Session& s) { s.Restore(s.Save()); }, true},
        ChangeCase{"ResizeToTheSameSize", [](Session& s) { s.Resize(20, 20); }, true},
        ChangeCase{"Spray", [](Session& s) { s.Spray(); }, true},
        ChangeCase{"ToggleCell", [](Session& s) { s.ToggleCell(15, 15); }, true},
        ChangeCase{"ToggleCellOffTheBoard", [](Session& s) { s.ToggleCell(20, 3); }, false},
        ChangeCase{"PutLoaded", [](Session& s) { s.PutLoaded(s.board(), nullptr, std::nullopt); },
                   true},
        ChangeCase{"ClearBoard", [](Session& s) { s.ClearBoard(); }, true},
        ChangeCase{"SelectLifeAgain", [](Session& s) { s.SelectFieldKind(FieldKindId::Life); },
                   true},
        ChangeCase{"SelectGravity", [](Session& s) { s.SelectFieldKind(FieldKindId::Gravity); },
                   true},
        ChangeCase{"SelectPotential", [](Session& s) { s.SelectFieldKind(FieldKindId::Potential); },
                   true},
        ChangeCase{"EditThatChanges",
                   [](Session& s) {
                       s.EditCells([](Board& b) {
                           b.Trail[0][0] = true;
                           return true;
                       });
                   },
                   true},
        ChangeCase{"EditThatChangesNothing",
                   [](Session& s) { s.EditCells([](Board&) { return false; }); }, false},
        ChangeCase{"StepWithTheVacuum",
                   [](Session& s) {
                       s.DoStep({"0", true});
                   },
                   true},
        ChangeCase{"StepWithoutTheVacuum",
                   [](Session& s) {
                       s.DoStep({"0", false});
                   },
                   false},
        ChangeCase{"ClosingStep",
                   [](Session& s) {
                       s.DoClosingStep({"0", false});
                   },
                   true},
        ChangeCase{"ShowStepNo", [](Session& s) { s.ShowStepNo(); }, false}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// A full Gravity board stays full, and the vacuum finds no empty neighbourhood on it to draw for:
// the board repeats all the same, yet a step with the vacuum on is never taken for a repeat.
TEST(PassOverRepeats, NeverWithTheVacuumOn) {
    FakeWindow window;
    Session session(window, Rules::Fast, 1);
    Prepare(session, FieldKindId::Gravity, 10, 10, {});
    EditBoard(session, [](Board& b) { b.Cells.Fill(true); });
    const RandomGenerator random = session.Random();
    for (int i = 0; i < 20; ++i) session.DoStep({"0", true});
    EXPECT_EQ(session.board().Cells.Count(), 100);
    EXPECT_TRUE(session.Random() == random);
    EXPECT_EQ(session.RepeatPeriod(), 0);
    EXPECT_EQ(session.PassOverRepeats({"0", false}, 100), 0);
    // A period found without the vacuum is not used by a step that has it on.
    for (int i = 0; i < 2; ++i) session.DoStep({"0", false});
    ASSERT_EQ(session.RepeatPeriod(), 1);
    EXPECT_EQ(session.PassOverRepeats({"0", true}, 100), 0);
    EXPECT_EQ(session.StepNo(), 22);
    EXPECT_EQ(session.PassOverRepeats({"0", false}, 100), 100);
}

TEST(PassOverRepeats, NeverForThePotentialField) {
    FakeWindow window;
    Session session(window, Rules::Fast, 1);
    session.SelectFieldKind(FieldKindId::Potential);
    // A lone body at rest: its cells stay as they are, step after step.
    EditState(session, [](SessionState& state) {
        state.board.Cells[4][5] = 1;
        state.Potential.G = 1;
        state.Potential.Bodies = {CObj(4, 5, 0, 0, 1, "", 0)};
    });
    const TBoolField cells = session.board().Cells;
    for (int i = 0; i < 20; ++i) session.DoStep({"1", false});
    EXPECT_EQ(session.board().Cells, cells);
    EXPECT_EQ(session.RepeatPeriod(), 0);
    EXPECT_EQ(session.PassOverRepeats({"1000", false}, 100), 0);
    EXPECT_EQ(session.StepNo(), 20);
}

// The copy of the layer is weighed against the memory boards may take now: a layer that does not
// fit leaves the board unwatched until it changes.
TEST(PassOverRepeats, ACopyBeyondTheBudgetLeavesTheBoardUnwatched) {
    for (const int64_t budget : {int64_t{79}, int64_t{80}}) {
        FakeWindow window;
        Session session(window, Rules::Fast, 1);
        Prepare(session, FieldKindId::Life, 10, 10, {{kBlinker, 3, 3}});
        ASSERT_EQ(session.board().Cells.Bytes(), 80u);
        {
            ScopedBoardBudget scoped(budget);
            for (int i = 0; i < 4; ++i) session.DoStep({"0", false});
            EXPECT_EQ(session.RepeatPeriod(), budget >= 80 ? 2 : 0) << budget;
        }
        for (int i = 0; i < 4; ++i) session.DoStep({"0", false});
        EXPECT_EQ(session.RepeatPeriod(), budget >= 80 ? 2 : 0) << "still unwatched: " << budget;
        session.ToggleCell(8, 8);
        session.ToggleCell(8, 8);
        for (int i = 0; i < 4; ++i) session.DoStep({"0", false});
        EXPECT_EQ(session.RepeatPeriod(), 2) << budget;
    }
}

// Under a Generations rule the live cells can stand still while a dying cell still ages: no period
// is seen until every state repeats. Survival on every count keeps the live cell; the dying one
// goes through states 2 to 9 and empties at step 8.
TEST(PassOverRepeats, AGenerationsBoardRepeatsOnlyWithEveryStateTheSame) {
    FakeWindow window;
    Session session(window, Rules::Fast, 1);
    Prepare(session, FieldKindId::Life, 8, 8, {{{"o"}, 2, 2}});
    session.SetLifeRule("012345678//10");
    EditBoard(session, [](Board& board) { SetCellState(board, 5, 5, 2); });
    const StepSettings settings{"0", false};
    for (int step = 1; step <= 8; ++step) {
        session.DoStep(settings);
        EXPECT_EQ(session.RepeatPeriod(), 0) << "step " << step;
    }
    EXPECT_FALSE(HasDyingCells(session.board()));
    for (int step = 9; step <= 12; ++step) session.DoStep(settings);
    EXPECT_EQ(session.RepeatPeriod(), 1);
}

// Small sprayed tori under Generations rules settle into cycles of live and dying cells: running
// ahead over them ends where stepping every step ends, every state alike.
TEST(PassOverRepeats, RunningAheadUnderGenerationsEndsAsStepping) {
    int64_t passedInAll = 0;
    for (const char* rule : {"/2/3", "124567/378/4", "3456/2/6"}) {
        SessionState ends[2];
        for (const bool ahead : {false, true}) {
            FakeWindow window;
            Session session(window, Rules::Fast, 1);
            session.Resize(9, 7);
            session.SelectFieldKind(FieldKindId::Life);
            session.SetLifeRule(rule);
            session.Spray();
            const StepSettings settings{"0", false};
            const int64_t steps = 3000;
            for (int64_t i = 1; i <= steps; ++i) {
                if (ahead) {
                    const int64_t passed = session.PassOverRepeats(settings, steps - i);
                    i += passed;
                    passedInAll += passed;
                }
                session.DoStep(settings);
            }
            ends[ahead] = session.Save();
        }
        EXPECT_TRUE(ends[0] == ends[1]) << rule;
        EXPECT_EQ(ends[0].StepNo, 3000) << rule;
        EXPECT_GT(ends[0].board.Cells.Count(), 0) << rule << ": the cycle keeps live cells";
    }
    EXPECT_GT(passedInAll, 0);
}

// ---------------------------------------------------------------------------------------------
// The watch and the comparison

TEST(RepeatWatch, ComparesOnlyBoardsOfTheSavedPopulation) {
    Board board;
    ResizeBoard(board, 8, 8);
    board.Cells[2][2] = true;
    for (const int32_t population : {1, 2}) {
        RepeatWatch watch;
        watch.Observe(board, 1, 1);
        watch.Observe(board, 2, population);
        EXPECT_EQ(watch.Period(), population == 1 ? 1 : 0) << population;
    }
}

TEST(RepeatWatch, AStepNumberNotPastTheCopysStartsAfresh) {
    Board a, b;
    ResizeBoard(a, 8, 8);
    ResizeBoard(b, 8, 8);
    b.Cells[1][1] = true;
    RepeatWatch watch;
    watch.Observe(a, 10, 0);
    watch.Observe(b, 11, 1);
    watch.Observe(a, 5, 0);  // the counter went back: the copy is taken anew
    watch.Observe(b, 6, 1);
    EXPECT_EQ(watch.Period(), 0);
    watch.Observe(a, 7, 0);
    watch.Observe(b, 8, 1);
    EXPECT_EQ(watch.Period(), 2) << "the copy of step 6 comes back at step 8";
    watch.Forget();
    EXPECT_EQ(watch.Period(), 0);
}

TEST(SameCells, ComparesBlockByBlockFromTheHint) {
    struct Case {
        const char* name;
        size_t words;
        std::vector<size_t> differ;  // words of b that differ from a
        size_t hint;
        bool same;
        size_t hintAfter;
    };
    const std::vector<Case> cases = {
        {"Equal", 300, {}, 0, true, 0},
        {"EqualFromAHint", 300, {}, 3, true, 3},
        {"FirstBlock", 300, {0}, 0, false, 0},
        {"MiddleBlock", 300, {150}, 0, false, 2},
        {"LastWordOfAShortLastBlock", 300, {299}, 0, false, 4},
        {"HintFindsItsOwnBlockFirst", 300, {70, 200}, 3, false, 3},
        {"FromTheHintOn", 300, {10, 200}, 2, false, 3},
        {"RoundPastTheEnd", 300, {10, 70}, 4, false, 0},
        {"HintPastTheEnd", 300, {150}, 99, false, 2},
        {"FewerThanABlock", 5, {4}, 0, false, 0},
        {"FewerThanABlockEqual", 5, {}, 0, true, 0},
        {"WholeBlocks", 128, {127}, 0, false, 1},
        {"WholeBlocksEqual", 128, {}, 1, true, 1},
        {"NoWords", 0, {}, 0, true, 0},
    };
    for (const Case& c : cases) {
        std::vector<uint64_t> a(c.words + 1), b(c.words + 1);
        for (size_t i = 0; i < c.words; ++i) a[i] = b[i] = i * 0x9E3779B97F4A7C15u;
        // Past the words compared: never read.
        b[c.words] = ~a[c.words];
        for (size_t i : c.differ) b[i] ^= uint64_t{1} << (i % 64);
        size_t hint = c.hint;
        EXPECT_EQ(SameCells(a.data(), b.data(), c.words, hint), c.same) << c.name;
        EXPECT_EQ(hint, c.hintAfter) << c.name;
    }
}
