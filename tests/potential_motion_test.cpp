// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the potential field's forces and motion.
#include <gtest/gtest.h>

#include <cmath>

#include "potential/potential_internal.h"

namespace orvane {
namespace {

using namespace potential_detail;

// SX and SY are set after construction because the constructor call here takes no offsets. A
// body's place along an axis is its cell plus its offset: cell 2 with offset 0.5 lies at 2.5.
CObj Body(int32_t x, int32_t y, double mass, double sx = 0, double sy = 0) {
    CObj b(x, y, 0, 0, mass, "", 0);
    b.SX = sx;
    b.SY = sy;
    return b;
}

CovGravityTrue FieldWith(std::vector<CObj> bodies, double G = 1) {
    CovGravityTrue f;
    f.G = G;
    f.Bodies = std::move(bodies);
    return f;
}

TEST(Forces, ALoneBodyOrZeroGFeelsNothing) {
    CovGravityTrue one = FieldWith({Body(4, 4, 3)});
    (*one.Bodies)[0].AX = 7;  // stale values are cleared
    ComputeAccelerations(one);
    EXPECT_EQ((*one.Bodies)[0].AX, 0);
    EXPECT_EQ((*one.Bodies)[0].AY, 0);

    CovGravityTrue noG = FieldWith({Body(0, 0, 1), Body(1, 0, 2), Body(3, 4, 5)}, 0);
    ComputeAccelerations(noG);
    for (const CObj& b : *noG.Bodies) {
        EXPECT_EQ(b.AX, 0);
        EXPECT_EQ(b.AY, 0);
    }
}

// The accelerations follow from a force m1 * m2 / d^2 divided by the size of the body's own mass,
// sign dropped. For masses 2 and -3 one cell apart the force is -6: the left body gets -6 / 2 = -3
// and the right one 6 / 3 = 2, so they part.
struct PairCase {
    const char* what;
    double m1, m2;
    int32_t x2;
    double sx2;
    double ax1, ax2;  // of the left and the right body
};

class PairForce : public ::testing::TestWithParam<PairCase> {};

TEST_P(PairForce, AlongOneRowInEitherListOrder) {
    const PairCase k = GetParam();
    // Swapping the list order checks that the sign of the pull depends on where the bodies are and
    // not on which comes first in the pair.
    for (bool leftFirst : {true, false}) {
        SCOPED_TRACE(std::string(k.what) + (leftFirst ? ", left first" : ", right first"));
        CObj left = Body(2, 6, k.m1);
        CObj right = Body(k.x2, 6, k.m2, k.sx2);
        CovGravityTrue f = leftFirst ? FieldWith({left, right}) : FieldWith({right, left});
        ComputeAccelerations(f);
        const CObj& l = (*f.Bodies)[leftFirst ? 0 : 1];
        const CObj& r = (*f.Bodies)[leftFirst ? 1 : 0];
        EXPECT_DOUBLE_EQ(l.AX, k.ax1);
        EXPECT_DOUBLE_EQ(r.AX, k.ax2);
        EXPECT_EQ(l.AY, 0);
        EXPECT_EQ(r.AY, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, PairForce,
    ::testing::Values(PairCase{"neighbours", 2, 5, 3, 0, 5, -2},
                      PairCase{"two cells apart", 2, 5, 4, 0, 5.0 / 4, -2.0 / 4},
                      PairCase{"half a cell apart", 2, 5, 2, 0.5, 0.5 * 5, -0.5 * 2},
                      PairCase{"opposite signs repel", 2, -3, 3, 0, -3, 2}));

TEST(Forces, SoftCoreEndsJustBelowOneCell) {
    struct Case {
        double dx;
        double want;  // acceleration of the left body, masses 1, G = 1
    };
    const Case cases[] = {
        {0.99994, 0.99994},                                  // r2 < 0.9999: linear
        {0.99996, 0.99996 / (0.99996 * 0.99996 * 0.99996)},  // r2 > 0.9999: inverse square
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.dx);
        CovGravityTrue f = FieldWith({Body(0, 0, 1), Body(0, 0, 1, k.dx)});
        ComputeAccelerations(f);
        EXPECT_NEAR((*f.Bodies)[0].AX, k.want, 1e-12);
        EXPECT_NEAR((*f.Bodies)[1].AX, -k.want, 1e-12);
    }
}

TEST(Forces, CoincidentBodiesExertNoForce) {
    // At distance zero an inverse-square pull would be 0 / 0. NaN equals nothing, so the
    // comparisons below would catch it.
    CovGravityTrue f = FieldWith({Body(5, 5, 1, 0.2, -0.1), Body(5, 5, 4, 0.2, -0.1)});
    ComputeAccelerations(f);
    for (const CObj& b : *f.Bodies) {
        EXPECT_EQ(b.AX, 0);
        EXPECT_EQ(b.AY, 0);
    }
}

TEST(Forces, ZeroMassNeverDivides) {
    CovGravityTrue f = FieldWith({Body(0, 0, 0), Body(1, 1, 2), Body(3, 0, 0)});
    ComputeAccelerations(f);
    for (const CObj& b : *f.Bodies) {
        EXPECT_TRUE(std::isfinite(b.AX));
        EXPECT_TRUE(std::isfinite(b.AY));
    }
    // The two massless bodies pull on nothing, and nothing pulls on them.
    EXPECT_EQ((*f.Bodies)[0].AX, 0);
    EXPECT_EQ((*f.Bodies)[1].AX, 0);
    EXPECT_EQ((*f.Bodies)[2].AY, 0);
}

// The expected offset is sx + vx * dt + ax * dt^2 / 2 and the expected velocity vx + ax * dt.
// Braking gives 2 * 0.5 - 4 * 0.25 / 2 = 0.5 and 2 - 4 * 0.5 = 0.
struct MoveCase {
    const char* what;
    double sx, vx, ax, dt;
    double wantSX, wantVX;
};

class Move : public ::testing::TestWithParam<MoveCase> {};

TEST_P(Move, OffsetFirstWithTheOldVelocity) {
    const MoveCase k = GetParam();
    SCOPED_TRACE(k.what);
    CObj b = Body(4, 9, 1, k.sx, k.sx);
    b.VX = k.vx;
    b.VY = k.vx;
    b.AX = k.ax;
    b.AY = k.ax;
    MoveBody(b, k.dt);
    EXPECT_DOUBLE_EQ(b.SX, k.wantSX);
    EXPECT_EQ(b.VX, k.wantVX);
    EXPECT_DOUBLE_EQ(b.SY, k.wantSX);
    EXPECT_EQ(b.VY, k.wantVX);
    // MoveBody leaves the cell alone even when the offset passes half a cell, as 0.7 and 0.75 do
    // here; carrying a body over is a separate pass.
    EXPECT_EQ(b.X, 4);
    EXPECT_EQ(b.Y, 9);
}

INSTANTIATE_TEST_SUITE_P(Moves, Move,
                         ::testing::Values(MoveCase{"no time", 0.1, 3, 2, 0, 0.1, 3},
                                           MoveCase{"no force", 0.4, 1, 0, 0.3, 0.7, 1},
                                           MoveCase{"from rest", 0.25, 0, 1, 1, 0.75, 1},
                                           MoveCase{"braking", 0, 2, -4, 0.5, 0.5, 0}));

TEST(Motion, AdvanceAllMovesEveryBodyAndTheClock) {
    CObj a = Body(0, 0, 1);
    a.VX = 2;
    CObj b = Body(7, 7, 1);
    b.VY = -4;
    CovGravityTrue f = FieldWith({a, b});
    f.Time = 1.5;
    // AdvanceAll applies the stored accelerations and computes none: with G = 1 this pair would
    // otherwise pull on each other and spoil the exact offsets 2 * 0.125 and -4 * 0.125.
    AdvanceAll(f, 0.125);
    EXPECT_EQ((*f.Bodies)[0].SX, 0.25);
    EXPECT_EQ((*f.Bodies)[1].SY, -0.5);
    EXPECT_EQ(f.Time, 1.625);
}

}  // namespace
}  // namespace orvane
