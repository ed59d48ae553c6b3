// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the potential field's step: sub-steps and the cell pass, the counters, the energy and
// momentum sums, robustness at the numeric limits, and determinism.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "core/numtext.h"
#include "potential/potential_internal.h"
#include "support/fake_window.h"

namespace orvane {
namespace {

using namespace potential_detail;

using testing::FakeWindow;

constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();

CObj Body(int32_t x, int32_t y, double vx, double vy, double mass = 1, double sx = 0,
          double sy = 0) {
    CObj b(x, y, vx, vy, mass, "", 0);
    b.SX = sx;
    b.SY = sy;
    return b;
}

// A 10 by 10 board with the set-up's questions and the counters one step needs.
struct Rig {
    FakeWindow window;
    Board board = [] {
        Board b;
        ResizeBoard(b, 10, 10);
        return b;
    }();
    TBoolField& Cells = board.Cells;
    TBoolField& Trail = board.Trail;
    // The starting values are ones a step would not produce by itself: -1 shows that Population
    // and Births were written, and 42 shows that Deaths is passed through unchanged.
    int32_t Population = -1;
    int32_t Births = -1;
    int32_t Deaths = 42;

    // A field already set up with these bodies, their cells drawn.
    CovGravityTrue Field(std::vector<CObj> bodies, double G = 1, Rules rules = Rules::Fast) {
        // Giving Bodies a value makes Step skip the set-up, so these fields ask nothing.
        CovGravityTrue f(rules);
        f.G = G;
        // Bodies outside the board stay in the list but have no cell to draw. The loop must come
        // before the move below, which takes the contents of the vector.
        for (const CObj& b : bodies)
            if (b.X >= 0 && b.X < 10 && b.Y >= 0 && b.Y < 10) Cells[b.X][b.Y] = true;
        f.Bodies = std::move(bodies);
        return f;
    }

    void Step(CovGravityTrue& f, StepProgress* progress = nullptr) {
        // The rig's counters are assigned after Step returns, so a step that throws leaves them as
        // they were.
        const StepCounts k = f.Step(board, {Population, Births, Deaths}, {progress, &window});
        Population = k.Population;
        Births = k.Births;
        Deaths = k.Deaths;
    }
};

TEST(PotentialStep, FirstStepOnAnEmptyBoard) {
    Rig rig;
    CovGravityTrue f;
    rig.Step(f);
    ASSERT_TRUE(f.Bodies.has_value());
    EXPECT_TRUE(f.Bodies->empty());
    EXPECT_EQ(rig.Population, 0);
    EXPECT_EQ(rig.Births, 0);
    EXPECT_EQ(rig.Deaths, 42);
    EXPECT_EQ(f.Time, 0);
    ASSERT_EQ(rig.window.log.size(), 1u);  // the G prompt only

    // The first step left an empty list in Bodies, which is enough to count as set up: G is not
    // asked a second time.
    rig.Step(f);
    EXPECT_EQ(rig.window.log.size(), 1u);
}

TEST(PotentialStep, ABodyAtRestStays) {
    Rig rig;
    CovGravityTrue f = rig.Field({Body(4, 5, 0, 0)});
    rig.Step(f);
    EXPECT_EQ(f.Time, 0);
    EXPECT_EQ(rig.Population, 1);
    EXPECT_EQ(rig.Births, 0);
    EXPECT_TRUE(rig.Cells[4][5]);
    EXPECT_FALSE(rig.Trail[4][5]);
    EXPECT_EQ((*f.Bodies)[0], Body(4, 5, 0, 0));
}

TEST(PotentialStep, ABodyMovingRightCrossesEveryOtherStep) {
    Rig rig;
    CovGravityTrue f = rig.Field({Body(4, 5, 1, 0)});
    // The reference follows the body from step to step. It would dangle if anything made the
    // vector reallocate.
    const CObj& b = (*f.Bodies)[0];

    // At speed 1 the 1000 sub-steps of 0.0005 cover half a cell. The offset reaches 0.5, which
    // becomes cell 5 with offset -0.5. The second step brings it to 0 within the same cell, and
    // the third reaches the next edge.
    rig.Step(f);
    EXPECT_EQ(f.SubSteps, 1000);
    EXPECT_NEAR(f.Time, 0.5, 1e-12);
    EXPECT_EQ(b.X, 5);
    EXPECT_NEAR(b.SX, -0.5, 1e-9);
    EXPECT_TRUE(rig.Cells[5][5]);
    EXPECT_FALSE(rig.Trail[5][5]);
    EXPECT_FALSE(rig.Cells[4][5]);
    EXPECT_TRUE(rig.Trail[4][5]);

    rig.Step(f);
    EXPECT_NEAR(f.Time, 1.0, 1e-12);
    EXPECT_EQ(b.X, 5);
    EXPECT_NEAR(b.SX, 0, 1e-9);

    rig.Step(f);
    EXPECT_EQ(b.X, 6);
    EXPECT_TRUE(rig.Cells[6][5]);
    EXPECT_TRUE(rig.Trail[5][5]);
    EXPECT_EQ(rig.Population, 1);
}

TEST(PotentialStep, ABodyMovingUpTakesAHundredThousandSubSteps) {
    Rig rig;
    CovGravityTrue f = rig.Field({Body(4, 5, 0, -1)});
    const CObj& b = (*f.Bodies)[0];

    rig.Step(f);
    // The sub-steps last 0.000005 here, so 100,000 of them again cover half a cell in a time of
    // 0.5.
    EXPECT_EQ(f.SubSteps, 100'000);
    EXPECT_NEAR(f.Time, 0.5, 1e-9);
    EXPECT_EQ(b.Y, 5);  // carried into row 4 and straight back
    EXPECT_NEAR(b.SY, -0.5, 1e-9);

    // The body starts on the edge, so the first sub-step takes it into row 4. A change of cell
    // ends the step at once, which is why the clock gains a single sub-step.
    rig.Step(f);
    EXPECT_EQ(b.Y, 4);
    EXPECT_NEAR(f.Time, 0.5 + 0.000005, 1e-9);
    EXPECT_TRUE(rig.Cells[4][4]);
    EXPECT_TRUE(rig.Trail[4][5]);
}

TEST(PotentialStep, ABodyLeavingTheBoardIsStillCounted) {
    Rig rig;
    // The body needs just 0.05 more to reach the edge of the last column and be carried to column
    // 10, off the board. Population counts the list of bodies, not the drawn cells.
    CovGravityTrue f = rig.Field({Body(9, 5, 1, 0, 1, 0.45)});
    rig.Step(f);
    EXPECT_EQ((*f.Bodies)[0].X, 10);
    EXPECT_FALSE(rig.Cells[9][5]);
    EXPECT_TRUE(rig.Trail[9][5]);
    EXPECT_EQ(rig.Cells.Count(), 0);
    EXPECT_EQ(rig.Population, 1);
}

TEST(PotentialStep, ACellLeftByOneOfTwoBodiesStaysOccupied) {
    Rig rig;
    // The offset of 0.6 carries the second body to column 5 while the first remains. G is 0 so
    // that no pull disturbs the pair.
    CovGravityTrue f = rig.Field({Body(4, 5, 0, 0), Body(4, 5, 0, 0, 1, 0.6)}, 0);
    rig.Step(f);
    EXPECT_EQ((*f.Bodies)[1].X, 5);
    EXPECT_TRUE(rig.Cells[4][5]);
    EXPECT_FALSE(rig.Trail[4][5]);
    EXPECT_TRUE(rig.Cells[5][5]);
}

// Many bodies, several to a cell, a third of them carried into the next column by the first cell
// pass: a cell stays occupied while any body is left in it, whichever of its bodies come first, and
// only a cell left empty is marked. Up to 256 bodies the cells are searched, beyond they are
// counted.
TEST(PotentialStep, CellsLeftAmongManyBodies) {
    for (const bool plain : {false, true}) {
        // 256 and 257 lie on either side of the switch between searching and counting, and both
        // must give the same board.
        for (const int count : {2, 256, 257, 600}) {
            Rig rig;
            std::vector<CObj> bodies;
            for (int k = 0; k < count; ++k)
                bodies.push_back(Body(k * 7 % 9, k * 3 % 10, 0, 0, 1, k % 3 == 0 ? 0.6 : 0));
            CovGravityTrue f = rig.Field(bodies, 0, plain ? Rules::Plain : Rules::Fast);
            // This has to be a copy taken before the step, because the expected marks depend on
            // which cells were occupied then.
            const TBoolField before = rig.Cells;
            rig.Step(f);
            // The expected board is rebuilt from the bodies themselves. Starting columns run from
            // 0 to 8, so a body carried one column on is at most in column 9 and the indexing
            // stays in range.
            TBoolField occupied(10, 10);
            for (const CObj& b : *f.Bodies) occupied[b.X][b.Y] = true;
            for (int32_t c = 0; c < 10; ++c) {
                for (int32_t r = 0; r < 10; ++r) {
                    SCOPED_TRACE(::testing::Message() << count << " bodies, plain " << plain
                                                      << ", cell " << c << ", " << r);
                    EXPECT_EQ(rig.Cells[c][r], occupied[c][r]);
                    EXPECT_EQ(rig.Trail[c][r], before[c][r] && !occupied[c][r]);
                }
            }
        }
    }
}

TEST(PotentialStep, ATouchingPairSticksAndComesToRest) {
    Rig rig;
    CovGravityTrue f = rig.Field({Body(4, 5, 0, 0), Body(4, 5, 0, 0, 1, 0.3)});
    rig.Step(f);
    // The pull made them touch; as one cluster they line up on one offset and nothing is left
    // to move, so the step ends in that sub-step with the cluster counted.
    EXPECT_EQ(rig.Births, 1);
    // Births reports the clusters and Population the bodies, so a pair stuck together still counts
    // as two.
    EXPECT_EQ(rig.Population, 2);
    EXPECT_EQ(f.Time, 0);
    const std::vector<CObj>& b = *f.Bodies;
    EXPECT_EQ(b[0].SX, 0);
    EXPECT_EQ(b[1].SX, 0);
    // Once lined up the two bodies coincide, and coincident bodies exert no force on each other.
    EXPECT_EQ(b[0].AX, 0);
    EXPECT_EQ(b[1].AX, 0);

    rig.Step(f);  // clusters live for one sub-step only
    EXPECT_EQ(rig.Births, 0);
    EXPECT_EQ(f.Time, 0);
}

TEST(PotentialStep, OffsetsOfExactlyHalfACell) {
    struct Case {
        double offset;
        int32_t cell;
        double after;
    };
    // An offset of 0.5 moves on to the next cell as -0.5. An offset of -0.5 ends where it began,
    // so half a cell belongs to the range at its lower end and not at its upper. From -1.2 one
    // cell is taken off, leaving -0.2.
    const Case cases[] = {{0.5, 5, -0.5}, {-0.5, 4, -0.5}, {0.4, 4, 0.4}, {-1.2, 3, -0.2}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.offset);
        Rig rig;
        CovGravityTrue f = rig.Field({Body(4, 4, 0, 0, 1, k.offset, k.offset)}, 0);
        rig.Step(f);
        const CObj& b = (*f.Bodies)[0];
        EXPECT_EQ(b.X, k.cell);
        EXPECT_EQ(b.Y, k.cell);
        EXPECT_DOUBLE_EQ(b.SX, k.after);
        EXPECT_DOUBLE_EQ(b.SY, k.after);
        EXPECT_TRUE(rig.Cells[k.cell][k.cell]);
    }
}

TEST(PotentialStatus, PairPotentialTwoCellsApart) {
    Rig rig;
    CovGravityTrue f = rig.Field({Body(2, 5, 0, 0), Body(4, 5, 0, 0)});
    // Both bodies are at rest, so the energy is the pair's potential alone: -G * m1 * m2 / r = -1
    // / 2.
    const CovGravityTrue::Totals t = EnergyAndMomentum(f);
    EXPECT_EQ(t.E, -0.5);
    EXPECT_EQ(t.Px, 0);
    EXPECT_EQ(t.Py, 0);
}

TEST(PotentialStatus, CoincidentBodiesLeaveTheirPairOut) {
    Rig rig;
    CovGravityTrue f = rig.Field({Body(3, 3, 0, 0, 2, 0.25, 0.1), Body(3, 3, 0, 0, 3, 0.25, 0.1)});
    rig.Step(f);
    // A potential divided by a distance of zero would be infinite, so the pair adds nothing to the
    // sum.
    EXPECT_EQ(EnergyAndMomentum(f).E, 0);
    EXPECT_EQ(f.Time, 0);
}

TEST(PotentialLimits, BodiesAtTheEdgesOfTheCellRange) {
    Rig rig;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CovGravityTrue f = rig.Field({Body(kInt32Max, kInt32Max, 0, 0, 1, 0.7, 0.7),
                                  Body(kInt32Min, kInt32Min, 0, 0, 1, -0.7, -0.7),
                                  Body(-5'000'000, 3, 1e300, -1e300, 1e-300),
                                  Body(20, 20, nan, 0, 1, nan, 0), Body(4, 5, 1, 0)},
                                 0);
    rig.Step(f);
    rig.Step(f);
    const std::vector<CObj>& b = *f.Bodies;
    EXPECT_EQ(b[0].X, kInt32Max);
    EXPECT_EQ(b[0].Y, kInt32Max);
    EXPECT_EQ(b[1].X, kInt32Min);
    EXPECT_EQ(b[1].Y, kInt32Min);
    EXPECT_EQ(rig.Population, 5);
    EXPECT_EQ(rig.Cells.Count(), 1);  // only the ordinary body is on the board
}

TEST(PotentialLimits, HugeForcesStayDefined) {
    Rig rig;
    CovGravityTrue f =
        rig.Field({Body(1, 1, 0, 0, 1e200), Body(8, 8, 0, 0, -1e200), Body(1, 1, 0, 0, 1e-300)},
                  1e300);
    rig.Step(f);
    EXPECT_EQ(rig.Population, 3);
    EXPECT_FALSE(FormatSci(EnergyAndMomentum(f).E, 6, NumberFormat{'.'}).empty());
}

// Everything the step leaves behind, bit for bit.
std::vector<uint64_t> Fingerprint(const CovGravityTrue& f, const Rig& rig) {
    std::vector<uint64_t> out;
    // Comparing bits tells 0 from -0 and lets a NaN match itself, neither of which == on doubles
    // would do.
    auto put = [&](double v) { out.push_back(std::bit_cast<uint64_t>(v)); };
    for (const CObj& b : *f.Bodies) {
        out.push_back(static_cast<uint32_t>(b.X));
        out.push_back(static_cast<uint32_t>(b.Y));
        for (double v : {b.VX, b.VY, b.Mass, b.SX, b.SY, b.AX, b.AY}) put(v);
    }
    put(f.Time);
    out.push_back(static_cast<uint32_t>(f.SubSteps));
    out.push_back(f.Clusters.Items.size());
    // Two flags are packed into one number from 0 to 3, so a difference in either shows up.
    for (int32_t c = 0; c < 10; ++c)
        for (int32_t r = 0; r < 10; ++r) out.push_back(rig.Cells[c][r] * 2 + rig.Trail[c][r]);
    return out;
}

TEST(PotentialStep, IdenticalRunsAreBitIdentical) {
    auto run = [](std::vector<uint64_t>& result, std::vector<double>& sums) {
        Rig rig;
        CovGravityTrue f =
            rig.Field({Body(1, 1, 5, 0, 1), Body(4, 1, 0, 0, 2), Body(4, 4, -1, 0.3, -1),
                       Body(6, 2, 0, 0.5, 3), Body(6, 3, 0, 0, 1, 0.1)});
        for (int i = 0; i < 8; ++i) {
            rig.Step(f);
            const CovGravityTrue::Totals t = EnergyAndMomentum(f);
            sums.insert(sums.end(), {t.E, t.Px, t.Py});
        }
        result = Fingerprint(f, rig);
    };
    std::vector<uint64_t> first, second;
    std::vector<double> firstSums, secondSums;
    run(first, firstSums);
    run(second, secondSums);
    EXPECT_EQ(first, second);
    EXPECT_EQ(firstSums, secondSums);
}

}  // namespace
TEST(PotentialStep, ReportsItsSubStepsAndIsGivenUpOnRequest) {
    Rig rig;
    CovGravityTrue f = rig.Field({Body(4, 5, 0, -1)});
    StepProgress progress;
    rig.Step(f, &progress);
    EXPECT_EQ(progress.done.load(), 100'000);
    EXPECT_EQ(progress.total.load(), 100'000);

    // The body now stands on the edge of its cell, where a single sub-step would change its row.
    // An unchanged body and clock therefore show that the cancelled step left nothing behind.
    progress.cancel = true;
    const double time = f.Time;
    const CObj before = (*f.Bodies)[0];
    EXPECT_THROW(rig.Step(f, &progress), StepCancelled);
    EXPECT_EQ(f.Time, time);
    EXPECT_EQ((*f.Bodies)[0], before);
}

}  // namespace orvane
