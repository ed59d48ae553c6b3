// One step as the user sees it: the counters, the status texts and notes, the show-every rule, the
// vacuum, Clear and the field-kind selection.
#include <gtest/gtest.h>

#include "core/numtext.h"
#include "core/session.h"
#include "support/fake_window.h"

using namespace orvane;
using namespace orvane::testing;

namespace {

class SessionTest : public ::testing::Test {
protected:
    SessionTest() : session(window) { session.SelectFieldKind(FieldKindId::Potential); }

    void Set(std::initializer_list<std::pair<int, int>> cells) {
        for (auto [c, r] : cells) session.board.Cells[c][r] = 1;
    }
    static std::string Counts(int births, int deaths) {
        return "Рождаемость (шт.): " + std::to_string(births) + ", смертность (шт.): " +
               std::to_string(deaths) + ", прирост (шт.): " + std::to_string(births - deaths);
    }

    FakeWindow window;
    Session session;
};

}  // namespace

TEST_F(SessionTest, StartsNinetyByNinetyWithThePotentialField) {
    EXPECT_EQ(session.board.ColCount, 90);
    EXPECT_EQ(session.board.RowCount, 90);
    EXPECT_EQ(session.board.Cells.Count(), 0);
    EXPECT_TRUE(session.PotentialFieldCurrent());
    EXPECT_EQ(window.caption, "Orvane - Orvane \"ПОТЕНЦИАЛЬНОЕ ПОЛЕ\"");
}

TEST_F(SessionTest, BlinkerNotesBirthThenStationary) {
    session.SelectFieldKind(FieldKindId::Life);
    Set({{10, 9}, {10, 10}, {10, 11}});
    session.DoStep();
    EXPECT_EQ(window.status[0], "Шаг: 1");
    EXPECT_EQ(window.status[1], "Популяция (шт.): 3");
    EXPECT_EQ(window.status[2], Counts(2, 2));
    EXPECT_EQ(window.status[3], "Зарождение (шаг.): 1");
    EXPECT_EQ(window.status[5], "Стационар:");
    for (int step = 2; step <= 3; ++step) {
        session.DoStep();
        EXPECT_EQ(window.status[5], "Стационар (шаг.): " + std::to_string(step));
    }
    EXPECT_EQ(window.status[4], "Смерть:");
}

TEST_F(SessionTest, LoneCellDiesWithoutANote) {
    session.SelectFieldKind(FieldKindId::Life);
    Set({{5, 5}});
    session.DoStep();
    EXPECT_EQ(window.status[2], Counts(0, 1));
    for (int panel = 3; panel <= 5; ++panel)
        EXPECT_EQ(window.status[panel], kInitialStatusTexts[panel]);
}

TEST_F(SessionTest, DiagonalIsBornThenDies) {
    session.SelectFieldKind(FieldKindId::Life);
    Set({{4, 4}, {5, 5}, {6, 6}});
    session.DoStep();
    EXPECT_EQ(window.status[1], "Популяция (шт.): 1");
    EXPECT_EQ(window.status[3], "Зарождение (шаг.): 1");
    session.DoStep();
    EXPECT_EQ(window.status[4], "Смерть (шаг.): 2");
}

TEST_F(SessionTest, ShowEveryNthStepComparesWithThePreviousStep) {
    session.SelectFieldKind(FieldKindId::Life);
    Set({{10, 9}, {10, 10}, {10, 11}});
    window.showStep = "5";
    for (int i = 1; i <= 7; ++i) session.DoStep();
    EXPECT_EQ(window.repaints, 1);
    EXPECT_EQ(window.status[0], "Шаг: 5");
    EXPECT_EQ(window.status[5], "Стационар (шаг.): 5");
    session.board.Cells.Fill(0);
    for (int i = 8; i <= 10; ++i) session.DoStep();
    // Steps 9 and 10 both have no population, so step 10 gets no death note.
    EXPECT_EQ(window.status[0], "Шаг: 10");
    EXPECT_EQ(window.status[4], "Смерть:");
    EXPECT_EQ(window.repaints, 2);
}

TEST_F(SessionTest, UnreadableShowEveryStopsOnlyTheDisplay) {
    session.SelectFieldKind(FieldKindId::Life);
    Set({{10, 9}, {10, 10}, {10, 11}});
    for (const char* text : {"0", "abc"}) {
        window.showStep = text;
        const TBoolField before = session.board.Cells;
        const int repaints = window.repaints;
        const std::string status0 = window.status[0];
        session.DoStep();
        EXPECT_FALSE(session.board.Cells == before) << text;
        EXPECT_EQ(window.repaints, repaints) << text;
        EXPECT_EQ(window.status[0], status0) << text;
    }
    EXPECT_EQ(session.StepNo, 2);
    EXPECT_EQ(session.PrevPopulation, 3);
    window.showStep = "-3";
    session.DoStep();
    EXPECT_EQ(window.status[0], "Шаг: 3");
}

TEST_F(SessionTest, IndicatorRedIsTheStepNumber) {
    session.SelectFieldKind(FieldKindId::Gravity);
    for (int i = 0; i < 3; ++i) session.DoStep();
    EXPECT_EQ(window.indicator & 0xFF, 3u);
    EXPECT_LT((window.indicator >> 8) & 0xFF, 255u);
    EXPECT_LT(window.indicator >> 16, 255u);
}

TEST_F(SessionTest, VacuumSeedsTheFourDiagonalsAndCountsFourBirths) {
    session.SelectFieldKind(FieldKindId::Life);
    window.vacuum = true;
    int guard = 0;
    while (session.board.Cells.Count() == 0 && ++guard < 1000) session.DoStep();
    ASSERT_EQ(session.board.Cells.Count(), 4);
    EXPECT_EQ(window.status[1], "Популяция (шт.): 0");
    EXPECT_EQ(window.status[2], Counts(4, 0));
    // The four cells are the corners of a 3 by 3 square.
    int minC = 90, minR = 90;
    for (int c = 0; c < 90; ++c)
        for (int r = 0; r < 90; ++r)
            if (session.board.Cells[c][r]) minC = std::min(minC, c), minR = std::min(minR, r);
    if (minC + 2 < 90 && minR + 2 < 90) {
        EXPECT_TRUE(session.board.Cells[minC + 2][minR] && session.board.Cells[minC][minR + 2] &&
                    session.board.Cells[minC + 2][minR + 2]);
    }
    window.vacuum = false;
    session.DoStep();
    EXPECT_EQ(session.Deaths, 4);
}

TEST_F(SessionTest, VacuumOnTwoColumnsSetsTwoCellsForFourBirths) {
    session.Resize(2, 30);
    session.SelectFieldKind(FieldKindId::Gravity);
    window.vacuum = true;
    int guard = 0;
    while (session.board.Cells.Count() == 0 && ++guard < 1000) session.DoStep();
    EXPECT_EQ(session.board.Cells.Count(), 2);
    EXPECT_EQ(session.Births, 4);
}

TEST_F(SessionTest, VacuumOnAFullBoardDrawsNothing) {
    session.Resize(6, 6);
    session.board.Cells.Fill(1);
    session.SelectFieldKind(FieldKindId::Gravity);
    window.vacuum = true;
    window.showStep = "0";  // no indicator draws either
    RandomGenerator copy = SharedRandom();
    session.DoStep();
    EXPECT_EQ(SharedRandom().NextReal(), copy.NextReal());
    EXPECT_EQ(session.Births, 0);
}

TEST_F(SessionTest, PotentialFieldShowsClustersAndNoNotes) {
    session.DoStep();  // the set-up asks for G only: the board is empty
    EXPECT_EQ(window.status[2], "Составнх объектов (шт.): 0");
    EXPECT_EQ(window.status[1], "Популяция (шт.): 0");
    EXPECT_NE(window.status[4].rfind("Энер: ", 0), std::string::npos);
}

TEST_F(SessionTest, ClearKeepsPreviousPopulationAndCounters) {
    session.SelectFieldKind(FieldKindId::Life);
    Set({{10, 9}, {10, 10}, {10, 11}});
    session.DoStep();
    session.board.Trail[1][1] = 1;
    session.ClearBoard();
    EXPECT_EQ(session.board.Cells.Count() + session.board.Trail.Count(), 0);
    EXPECT_EQ(session.StepNo, 0);
    EXPECT_EQ(window.status[0], "Шаг: 0");
    EXPECT_EQ(window.status[3], "");
    EXPECT_EQ(window.status[2], Counts(2, 2));
    EXPECT_EQ(session.PrevPopulation, 3);
    session.DoStep();
    EXPECT_EQ(window.status[4], "Смерть (шаг.): 1");
}

TEST_F(SessionTest, FieldKindSelectionKeepsLifeAndRenewsThePotentialField) {
    session.SelectFieldKind(FieldKindId::Life);
    COrvane* life = session.FieldKind;
    EXPECT_EQ(window.caption, "Orvane - Orvane \"ЖИЗНЬ\"");
    session.SelectFieldKind(FieldKindId::Gravity);
    EXPECT_EQ(window.caption, "Orvane - Orvane \"ГРАВИТАЦИЯ\"");
    EXPECT_EQ(window.checkedKind, FieldKindId::Gravity);
    session.SelectFieldKind(FieldKindId::Life);
    EXPECT_EQ(session.FieldKind, life);
    session.SelectFieldKind(FieldKindId::Potential);
    session.PotentialField->Bodies.emplace();
    session.SelectFieldKind(FieldKindId::Potential);
    EXPECT_FALSE(session.PotentialField->Bodies.has_value());
}
