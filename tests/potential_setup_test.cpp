// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the potential field's set-up: the G prompt, the point-data questions, the answers
// carried from point to point, the board marks, and the failures that stop it.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/numtext.h"
#include "potential/potential_internal.h"
#include "support/fake_window.h"

namespace orvane {
namespace {

using namespace potential_detail;

using testing::Dialog;
using testing::FakeWindow;
using testing::PointAnswer;
using K = MessageKey;
// Ok answers for the current point alone, while All also settles the same question for the points
// that follow.
constexpr auto Ok = PointAnswer::Ok;
constexpr auto All = PointAnswer::All;

// The caption of the questions about the point in column c, row r.
Message Point(int c, int r) { return Message(K::SetUpPointCaption, {c, r}); }

// The question about the point in column c, row r, with the text its edit box offers.
Dialog Ask(int c, int r, MessageKey label, const std::string& text) {
    return {Dialog::Ask, Point(c, r), label, text};
}

const Dialog kGQuery = {Dialog::Query, K::SetUpGravityCaption, K::SetUpGravityPrompt, "1"};

// A board of 3 columns by 6 rows with points at [0][5], [2][1] and [2][3].
struct Rig {
    FakeWindow window;
    Board board = [] {
        Board b;
        ResizeBoard(b, 3, 6);
        return b;
    }();
    // These references are bound to this rig's own board, so they must be declared after it. A
    // copied rig would still refer to the board of the original.
    TBoolField& Cells = board.Cells;
    TBoolField& Trail = board.Trail;
    OpenField field;

    Rig() {
        Cells[0][5] = Cells[2][1] = Cells[2][3] = true;
        window.queryAnswers = {"0"};  // G = 0 keeps the bodies still after the set-up
    }
    void Answer(std::initializer_list<PointAnswer> answers) {
        window.pointAnswers.insert(window.pointAnswers.end(), answers);
    }
    // The five questions of one point, each closed with `close`.
    void AnswerPoint(const std::string& name, const std::string& mass, const std::string& vx,
                     const std::string& vy, PointAnswer::Close close = Ok) {
        Answer({{name, close}, {"", close}, {mass, close}, {vx, close}, {vy, close}});
    }
    StepCounts Step() { return field.Step(board, {}, {nullptr, &window}); }
    size_t Count(MessageKey label) const {
        return std::count_if(window.log.begin(), window.log.end(), [&](const Dialog& d) {
            return d.kind == Dialog::Ask && d.prompt == label;
        });
    }
};

TEST(PlaceBodies, PointsColumnByColumnWithCarriedDefaults) {
    Rig rig;
    rig.window.colorAnswers = {11, 22, 33};
    rig.AnswerPoint("A", "2.5", "1", "-1");
    rig.AnswerPoint("B", "3", "0.5", "0");
    rig.AnswerPoint("C", "4", "0", "0.25");
    // The set-up on its own: a step would move the bodies on at once.
    rig.field.PlaceBodies(rig.window, rig.board, NumberFormat{'.'});

    const std::vector<Dialog> expected = {
        kGQuery,
        Ask(0, 5, K::SetUpName, ""),
        Ask(0, 5, K::SetUpColor, "<hidden>"),
        {Dialog::Color, {}, {}, "0"},
        Ask(0, 5, K::SetUpMass, "1"),
        Ask(0, 5, K::SetUpVelocityX, "0"),
        Ask(0, 5, K::SetUpVelocityY, "0"),
        Ask(2, 1, K::SetUpName, "A"),
        Ask(2, 1, K::SetUpColor, "<hidden>"),
        {Dialog::Color, {}, {}, "11"},
        Ask(2, 1, K::SetUpMass, "2.5"),
        Ask(2, 1, K::SetUpVelocityX, "1"),
        Ask(2, 1, K::SetUpVelocityY, "-1"),
        Ask(2, 3, K::SetUpName, "B"),
    };
    ASSERT_GE(rig.window.log.size(), expected.size());
    EXPECT_EQ(std::vector<Dialog>(rig.window.log.begin(), rig.window.log.begin() + expected.size()),
              expected);

    ASSERT_EQ(rig.field.Bodies->size(), 3u);
    const std::vector<CObj>& b = *rig.field.Bodies;
    EXPECT_EQ(b[0], CObj(0, 5, 1, -1, 2.5, "A", 11));
    EXPECT_EQ(b[1], CObj(2, 1, 0.5, 0, 3, "B", 22));
    EXPECT_EQ(b[2], CObj(2, 3, 0, 0.25, 4, "C", 33));
    EXPECT_EQ(rig.field.G, 0);
    EXPECT_EQ(rig.field.Time, 0);
    EXPECT_EQ(rig.window.repaints, 7);  // marked while asked, coloured when done, and at the end
    EXPECT_TRUE(rig.field.Clusters.Items.empty());
}

TEST(PlaceBodies, VisitedCellsEndOccupiedAndUnmarked) {
    Rig rig;
    // A mark already on a point must be gone once that point has been asked about, just like the
    // mark the set-up puts there itself.
    rig.Trail[2][1] = true;
    rig.Trail[1][1] = true;  // not a point: left alone
    for (int i = 0; i < 3; ++i) rig.AnswerPoint("", "1", "0", "0");
    rig.Step();
    for (auto [c, r] : {std::pair{0, 5}, {2, 1}, {2, 3}}) {
        EXPECT_TRUE(rig.Cells[c][r]);
        EXPECT_FALSE(rig.Trail[c][r]);
    }
    EXPECT_TRUE(rig.Trail[1][1]);
}

TEST(PlaceBodies, MassForAllStopsOnlyTheMassQuestion) {
    Rig rig;
    rig.Answer({{"a", Ok}, {"", Ok}, {"5", All}, {"1", Ok}, {"2", Ok}});
    rig.Answer({{"b", Ok}, {"", Ok}, {"3", Ok}, {"4", Ok}});
    rig.Answer({{"c", Ok}, {"", Ok}, {"5", Ok}, {"6", Ok}});
    rig.Step();
    ASSERT_EQ(rig.field.Bodies->size(), 3u);
    for (const CObj& b : *rig.field.Bodies) EXPECT_EQ(b.Mass, 5);
    EXPECT_EQ(rig.Count(K::SetUpMass), 1u);
    EXPECT_EQ(rig.Count(K::SetUpName), 3u);
    EXPECT_EQ((*rig.field.Bodies)[2].VX, 5);
    EXPECT_EQ((*rig.field.Bodies)[2].VY, 6);
    EXPECT_TRUE(rig.window.pointAnswers.empty());
}

TEST(PlaceBodies, EverythingForAllAsksNothingLater) {
    Rig rig;
    rig.window.colorAnswers = {255};
    rig.AnswerPoint("Тело", "-2", "0.5", "0.75", All);
    rig.Step();  // a further question would find no scripted answer and fail
    ASSERT_EQ(rig.field.Bodies->size(), 3u);
    for (const CObj& b : *rig.field.Bodies) {
        EXPECT_EQ(b.Name, Utf8ToCp1251("Тело"));
        EXPECT_EQ(b.Color, 255u);
        EXPECT_EQ(b.Mass, -2);
    }
    EXPECT_EQ(rig.Count(K::SetUpName), 1u);
    EXPECT_EQ(rig.window.log.size(), 1u + 6u);  // G, five questions and the picker
}

TEST(PlaceBodies, CancelledPickerKeepsTheCarriedColour) {
    Rig rig;
    // A picker result of -1 means cancelled. The first point then keeps the starting colour 0, and
    // the third keeps the 255 chosen at the second.
    rig.window.colorAnswers = {-1, 255, -1};
    for (int i = 0; i < 3; ++i) rig.AnswerPoint("", "1", "0", "0");
    rig.Step();
    const std::vector<CObj>& b = *rig.field.Bodies;
    EXPECT_EQ(b[0].Color, 0u);
    EXPECT_EQ(b[1].Color, 255u);
    EXPECT_EQ(b[2].Color, 255u);
}

TEST(PlaceBodies, GravitationalConstantPrompt) {
    struct Case {
        std::deque<std::string> answers;
        double G;
    };
    // With no scripted answer the prompt yields its default of 1. The last case shows that
    // surrounding spaces and an exponent are accepted.
    for (const Case& k : {Case{{}, 1}, Case{{"2.5"}, 2.5}, Case{{" -1E-3 "}, -0.001}}) {
        Rig rig;
        // Without points on the board the G prompt is the one dialog of the step, which is why the
        // log holds a single entry.
        rig.Cells.Fill(0);
        rig.window.queryAnswers = k.answers;
        rig.Step();
        EXPECT_EQ(rig.field.G, k.G);
        EXPECT_EQ(rig.window.log.size(), 1u);
    }
}

TEST(PlaceBodies, BadGStopsBeforeAnyPoint) {
    Rig rig;
    rig.window.queryAnswers = {"один"};
    EXPECT_THROW(rig.Step(), ConvertError);
    EXPECT_EQ(rig.field.G, 1);
    // Bodies already holds an empty list when the conversion fails, so the field counts as set up
    // although no point was asked about. G keeps its default.
    ASSERT_TRUE(rig.field.Bodies.has_value());
    EXPECT_TRUE(rig.field.Bodies->empty());
    EXPECT_TRUE(rig.Cells[0][5]);
    EXPECT_EQ(rig.window.log.size(), 1u);
}

TEST(PlaceBodies, BadNumberAtTheSecondPoint) {
    Rig rig;
    rig.AnswerPoint("A", "1", "0", "0");
    rig.Answer({{"B", Ok}, {"", Ok}, {"тяжёлая", Ok}});
    EXPECT_THROW(rig.Step(), ConvertError);

    ASSERT_EQ(rig.field.Bodies->size(), 1u);
    EXPECT_EQ(rig.field.Time, 0);
    EXPECT_TRUE(rig.Cells[0][5]);
    EXPECT_FALSE(rig.Trail[0][5]);
    EXPECT_FALSE(rig.Cells[2][1]);  // being asked about: cleared and marked
    EXPECT_TRUE(rig.Trail[2][1]);
    EXPECT_TRUE(rig.Cells[2][3]);  // not reached: still drawn, but no body
    EXPECT_EQ(rig.field.BodyAt(2, 3), nullptr);

    const size_t asked = rig.window.log.size();
    EXPECT_EQ(rig.Step().Population, 1);
    EXPECT_EQ(rig.window.log.size(), asked);
}

TEST(PlaceBodies, ZeroMassIsAskedAgain) {
    Rig rig;
    rig.Answer({{"A", Ok}, {"", Ok}, {"0", Ok}, {"-0", Ok}, {"7", All}, {"0", Ok}, {"0", Ok}});
    rig.Answer({{"B", Ok}, {"", Ok}, {"0", Ok}, {"0", Ok}});
    rig.Answer({{"C", Ok}, {"", Ok}, {"0", Ok}, {"0", Ok}});
    rig.Step();
    EXPECT_EQ(rig.Count(K::SetUpMass), 1u);
    EXPECT_EQ(rig.Count(K::SetUpZeroMass), 2u);
    EXPECT_EQ(rig.window.log[5], Ask(0, 5, K::SetUpZeroMass, "0"));
    ASSERT_EQ(rig.field.Bodies->size(), 3u);
    for (const CObj& b : *rig.field.Bodies) EXPECT_EQ(b.Mass, 7);
}

TEST(PlaceBodies, ZeroMassThenABadNumberStops) {
    Rig rig;
    // The repeated question converts its answer like the first one. The body is added after its
    // answers are complete, so the failure leaves the list empty.
    rig.Answer({{"A", Ok}, {"", Ok}, {"0", Ok}, {"x", Ok}});
    EXPECT_THROW(rig.Step(), ConvertError);
    EXPECT_TRUE(rig.field.Bodies->empty());
}

TEST(PlaceBodies, NamesAreStoredAsWindows1251) {
    Rig rig;
    rig.AnswerPoint("Луна", "1", "0", "0");
    rig.AnswerPoint("Луна", "1", "0", "0");
    rig.Answer({{"月", Ok}});
    EXPECT_THROW(rig.Step(), ConvertError);
    ASSERT_EQ(rig.field.Bodies->size(), 2u);
    EXPECT_EQ((*rig.field.Bodies)[0].Name, "\xCB\xF3\xED\xE0");
    // The carried name is offered back as the window's text.
    EXPECT_EQ(rig.window.log[7], Ask(2, 1, K::SetUpName, "Луна"));
}

// The entries of the log from `from` on that ask about the point in column c, row r.
size_t AskedAbout(const FakeWindow& window, size_t from, int c, int r) {
    return std::count_if(window.log.begin() + static_cast<std::ptrdiff_t>(from), window.log.end(),
                         [&](const Dialog& d) {
                             return d.kind == Dialog::Ask && d.caption == Point(c, r);
                         });
}

// A command comes while the second point is asked about: the set-up gives up at the next point, and
// the board is as before the step. Taken again, it asks neither G nor the point answered, drops the
// body of a point erased meanwhile and asks a point drawn meanwhile with the answers carried so
// far.
TEST(PlaceBodies, GivenUpForACommandKeepsItsAnswers) {
    Rig rig;
    StepProgress progress;
    rig.window.colorAnswers = {11, 22};
    rig.AnswerPoint("A", "2", "0", "0");
    rig.AnswerPoint("B", "3", "0", "0");
    rig.window.onDialog = [&] {
        if (rig.window.log.back().caption == Point(2, 1)) progress.preempt.store(true);
    };
    EXPECT_THROW(rig.field.Step(rig.board, {}, {&progress, &rig.window}), StepCancelled);
    EXPECT_FALSE(rig.field.Bodies.has_value());
    for (auto [c, r] : {std::pair{0, 5}, {2, 1}, {2, 3}}) {
        EXPECT_TRUE(rig.Cells[c][r]);
        EXPECT_FALSE(rig.Trail[c][r]);
    }
    EXPECT_EQ(rig.Cells.Count(), 3);
    EXPECT_EQ(AskedAbout(rig.window, 0, 2, 3), 0u);

    rig.window.onDialog = nullptr;
    progress.preempt.store(false);
    rig.Cells[0][5] = false;
    rig.Cells[1][0] = true;
    rig.window.colorAnswers = {44, 55};
    rig.AnswerPoint("N", "5", "0", "0");
    rig.AnswerPoint("C", "4", "0", "0");
    const size_t before = rig.window.log.size();
    EXPECT_EQ(rig.field.Step(rig.board, {}, {&progress, &rig.window}).Population, 3);

    EXPECT_EQ(rig.window.log[before], Ask(1, 0, K::SetUpName, "B")) << "carried from B";
    EXPECT_EQ(AskedAbout(rig.window, before, 2, 1), 0u);
    EXPECT_EQ(AskedAbout(rig.window, before, 2, 3), 5u);
    EXPECT_EQ(std::count_if(rig.window.log.begin(), rig.window.log.end(),
                            [](const Dialog& d) { return d.kind == Dialog::Query; }),
              1);
    EXPECT_EQ(rig.field.G, 0);
    ASSERT_EQ(rig.field.Bodies->size(), 3u);
    const std::vector<CObj>& b = *rig.field.Bodies;
    EXPECT_EQ(b[0], CObj(1, 0, 0, 0, 5, "N", 44));
    EXPECT_EQ(b[1], CObj(2, 1, 0, 0, 3, "B", 22));
    EXPECT_EQ(b[2], CObj(2, 3, 0, 0, 4, "C", 55));
}

TEST(PlaceBodies, GivenUpForGoodStartsAfresh) {
    Rig rig;
    StepProgress progress;
    rig.AnswerPoint("A", "2", "1", "0");
    rig.window.onDialog = [&] { progress.cancel.store(true); };
    EXPECT_THROW(rig.field.Step(rig.board, {}, {&progress, &rig.window}), StepCancelled);

    rig.window.onDialog = nullptr;
    progress.cancel.store(false);
    rig.window.queryAnswers = {"0"};
    for (int i = 0; i < 3; ++i) rig.AnswerPoint("", "1", "0", "0");
    const size_t before = rig.window.log.size();
    rig.field.Step(rig.board, {}, {&progress, &rig.window});
    EXPECT_EQ(rig.window.log[before], kGQuery);
    EXPECT_EQ(AskedAbout(rig.window, before, 0, 5), 5u);
}

}  // namespace
}  // namespace orvane
