// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the collision timing: the quadratic root, the pair meeting time, the half-cell time
// with the sub-step count it sets, and the first contact over all pairs.
#include <gtest/gtest.h>

#include <cmath>

#include "potential/potential_internal.h"

namespace orvane {
namespace {

using namespace potential_detail;

struct Motion {
    int32_t x, y;
    // Velocity, offset inside the cell and acceleration default to zero, so a case lists just the
    // leading values it needs: {0, 0, 1} is a body in cell (0, 0) with vx = 1.
    double vx = 0, vy = 0, sx = 0, sy = 0, ax = 0, ay = 0;
};

// The constructor gets the cell, the velocity, mass 1, an empty name and colour 0; the offset and
// the acceleration are set as fields afterwards.
CObj Make(const Motion& m) {
    CObj b(m.x, m.y, m.vx, m.vy, 1, "", 0);
    b.SX = m.sx;
    b.SY = m.sy;
    b.AX = m.ax;
    b.AY = m.ay;
    return b;
}

// Coefficients of a0 + a1 t + a2 t^2 = 0 and the expected root, or -1 when there is no root to
// use.
struct RootCase {
    double a0, a1, a2, want;
};

// 2 - 3t + t^2 has roots 1 and 2 and gives the earlier one. 0.5 + 2t has its root at -0.25, in the
// past, so it gives -1, as does 1 + t^2, which has no real root. With a0 = 0 the root at 0 may or
// may not count: -t + t^2 gives 1, while t - t^2 gives 0.
TEST(QuadraticRoot, ChoosesTheRootThatMatters) {
    const RootCase cases[] = {
        {-0.5, 2, 0, 0.25}, {0.5, 2, 0, -1}, {-0.5, 0, 0.5, 1}, {1, 0, 0, -1},
        {1, 0, 1, -1},      {2, -3, 1, 1},   {0, -1, 1, 1},     {0, 1, -1, 0},
    };
    for (const RootCase& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.a0 << ", " << k.a1 << ", " << k.a2);
        EXPECT_EQ(QuadraticRoot(k.a0, k.a1, k.a2), k.want);
    }
}

// A tiny a2 is treated as zero: -1 + 4t gives 0.25. With a1 = 0 as well nothing is left to solve
// and the answer is -1, although the full equation has a root near 3.2e10.
TEST(QuadraticRoot, NearlyLinearIsSolvedAsLinear) {
    EXPECT_EQ(QuadraticRoot(-1, 4, 1e-21), 0.25);
    EXPECT_EQ(QuadraticRoot(-1, 0, 1e-21), -1);
}

struct PairCase {
    const char* what;
    Motion a, b;
    // H is the time horizon: a meeting later than H counts as none, and want is then -1.
    double H, want;
};

class PairTime : public ::testing::TestWithParam<PairCase> {};

TEST_P(PairTime, Cases) {
    const PairCase& k = GetParam();
    EXPECT_EQ(PairCollisionTime(Make(k.a), Make(k.b), k.H), k.want) << k.what;
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, PairTime,
    ::testing::Values(
        PairCase{"approach along a row", {0, 0, 1}, {3, 0}, 10, 2},
        PairCase{"approach beyond the horizon", {0, 0, 1}, {3, 0}, 1, -1},
        PairCase{"at rest side by side", {0, 0}, {1, 0}, 1, -1},
        PairCase{"at rest one above the other", {4, 4}, {4, 5}, 1, -1},
        PairCase{"at rest diagonal", {0, 0}, {1, 1}, 1, -1},
        PairCase{"slowly toward, side by side", {0, 0, 0.5}, {1, 0}, 1, 0},
        PairCase{"fast toward, side by side", {0, 0, 1.9}, {1, 0}, 1, 0},
        PairCase{"toward, one above the other", {4, 4, 0, 1}, {4, 5}, 1, 0},
        PairCase{"toward, diagonal", {0, 0, 1, 1}, {1, 1}, 1, 0},
        PairCase{"away, side by side", {0, 0, -1}, {1, 0}, 1, -1},
        PairCase{"away, one above the other", {4, 4, 0, -1}, {4, 5}, 1, -1},
        PairCase{"diagonal, toward along one axis", {0, 0, 1}, {1, 1}, 1, -1},
        PairCase{"one cell, one position", {2, 2}, {2, 2}, 1, 0},
        PairCase{"one cell, two offsets", {2, 2, 0, 0, -0.3, 0.1}, {2, 2, 0, 0, 0.2, -0.4}, 1, 0},
        PairCase{"diagonal approach, x first", {0, 0, 1, 0.5}, {3, 3}, 10, 2},
        PairCase{"accelerating approach", {0, 0, 0, 0, 0, 0, 1}, {3, 0}, 10, 2},
        PairCase{"far apart", {0, 0, 1}, {100000, 0}, 1, -1},
        PairCase{"sides meet now, parting along the rows",
                 {5, 5, -0.1},
                 {4, 4, 0, 0, 0, -7e-11},
                 0.005,
                 -1},
        PairCase{"sides meet now, closing along the rows",
                 {5, 5, -0.1, -0.1},
                 {4, 4, 0, 0, 0, -7e-11},
                 1,
                 0}));

struct HalfCellCase {
    const char* what;
    Motion m;
    double want;
    int32_t subSteps;
};

class HalfCell : public ::testing::TestWithParam<HalfCellCase> {};

TEST_P(HalfCell, TimeAndSubSteps) {
    const HalfCellCase& k = GetParam();
    SCOPED_TRACE(k.what);
    CovGravityTrue f;
    f.Bodies = std::vector<CObj>{Make(k.m)};
    // A starting value that differs from the expected new counts, so a count left alone can be
    // told from one that was set.
    f.SubSteps = 1000;
    EXPECT_NEAR(HalfCellTime(f, 0.5), k.want, 1e-9);
    EXPECT_EQ(f.SubSteps, k.subSteps);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, HalfCell,
    ::testing::Values(
        HalfCellCase{"moving right", {0, 0, 2}, 0.25, 1000},
        HalfCellCase{"moving up", {0, 0, 0, -1}, 0.5, 100'000},
        HalfCellCase{"falling up from rest", {0, 0, 0, 0, 0, 0, 0, -2}, std::sqrt(0.5), 1'414'214},
        HalfCellCase{"pushed right from rest", {0, 0, 0, 0, 0, 0, 1}, 1, 1000},
        HalfCellCase{"at rest", {0, 0}, -1, 1000},
        HalfCellCase{
            "huge pull upward", {0, 0, 0, 0, 0, 0, 0, -1e300}, std::sqrt(1e-300), 10'000'000},
        HalfCellCase{"no number across", {0, 0, 0, 0, 0, 0, NAN, -2}, std::sqrt(0.5), 100'000}));

TEST(HalfCellTime, NoBodiesAndLaterCandidatesKeepSubSteps) {
    CovGravityTrue none;
    none.Bodies.emplace();
    none.SubSteps = 1000;
    EXPECT_EQ(HalfCellTime(none, 0.5), -1);
    EXPECT_EQ(none.SubSteps, 1000);

    CovGravityTrue f;
    f.Bodies = std::vector<CObj>{Make({0, 0, 0, -1}), Make({5, 5, 4})};
    f.SubSteps = 1000;
    EXPECT_EQ(HalfCellTime(f, 0.5), 0.125);
    EXPECT_EQ(f.SubSteps, 100'000);
}

// Fewer than two bodies make no pair, so the answer is -1. The horizon applies here too: the
// meeting at 2 is found within 10 but not within 1.
TEST(FirstCollisionTime, OverAllPairs) {
    CovGravityTrue f;
    f.Bodies.emplace();
    EXPECT_EQ(FirstCollisionTime(f, 10), -1);
    f.Bodies->push_back(Make({0, 0, 1}));
    EXPECT_EQ(FirstCollisionTime(f, 10), -1);
    f.Bodies->push_back(Make({3, 0}));
    EXPECT_EQ(FirstCollisionTime(f, 10), 2);
    EXPECT_EQ(FirstCollisionTime(f, 1), -1);
    f.Bodies->push_back(Make({20, 20}));
    f.Bodies->push_back(Make({20, 20}));  // in contact now
    EXPECT_EQ(FirstCollisionTime(f, 10), 0);
}

TEST(FirstCollisionTime, OutsideClustersSkipsPairsOfOneCluster) {
    CovGravityTrue f;
    f.Bodies = std::vector<CObj>{Make({2, 2}), Make({2, 2}), Make({9, 9})};
    // Clusters are given the addresses of elements of this vector, so it is filled beforehand and
    // must not grow while they are in use.
    std::vector<CObj>& b = *f.Bodies;
    f.Clusters.Items.push_back(std::make_unique<CComplexObj>());
    f.Clusters.Items[0]->AddMember(&b[0]);
    f.Clusters.Items[0]->AddMember(&b[1]);
    EXPECT_EQ(FirstCollisionTime(f, 1), 0);
    EXPECT_EQ(FirstCollisionTimeOutsideClusters(f, 1), -1);

    // Regrouped as bodies 0 and 2, the touching pair 0 and 1 now has one member inside the cluster
    // and one outside, so its contact counts again.
    f.Clusters.FreeAll();
    f.Clusters.Items.push_back(std::make_unique<CComplexObj>());
    f.Clusters.Items[0]->AddMember(&b[0]);
    f.Clusters.Items[0]->AddMember(&b[2]);
    EXPECT_EQ(FirstCollisionTimeOutsideClusters(f, 1), 0);
}

}  // namespace
}  // namespace orvane
