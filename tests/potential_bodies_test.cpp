// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of bodies and clusters: membership, the cluster summary and its centre split, the list.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "potential/bodies.h"

namespace orvane {
namespace {

// Pins the summary a CComplexObj keeps of its members (mass, centre, velocity, acceleration) and
// the lookup of a body's cluster in a CComplexObjList. A coordinate is split in two, a whole cell
// in X or Y and a fraction in SX or SY, and their sum is the position; the helper here sets both
// parts. Clusters hold pointers to bodies the tests own, and AddMember brings the summary up to
// date, so a body's fields must be set before it is added.
CObj At(int32_t x, double sx, int32_t y, double sy, double mass) {
    CObj b(x, y, 0, 0, mass, "", 0);
    b.SX = sx;
    b.SY = sy;
    return b;
}

TEST(ComplexObj, NewClusterIsEmptyUntilFirstMember) {
    CComplexObj c;
    EXPECT_TRUE(c.Members.empty());
    EXPECT_EQ(c.Mass, 0);
    EXPECT_EQ(c.X, 0);
    EXPECT_EQ(c.SX, 0);
    EXPECT_EQ(c.VX, 0);
    EXPECT_EQ(c.VY, 0);
    EXPECT_TRUE(c.Name.empty());
}

// The cluster sees the changed body through its pointer, yet VX stays 4: the summary is a
// snapshot, and a repeated add does not refresh it.
TEST(ComplexObj, AddingAMemberTwiceChangesNothing) {
    CObj a = At(3, 0, 5, 0, 2);
    a.VX = 4;
    CComplexObj c;
    c.AddMember(&a);
    ASSERT_EQ(c.Members.size(), 1u);
    EXPECT_EQ(c.VX, 4);

    a.VX = 10;  // a recomputation would now show
    c.AddMember(&a);
    EXPECT_EQ(c.Members.size(), 1u);
    EXPECT_EQ(c.VX, 4);
    EXPECT_TRUE(c.HasMember(&a));
}

struct CentreCase {
    int32_t x;
    double sx;
    int32_t wantX;
    double wantSX;
};

class CentreSplit : public ::testing::TestWithParam<CentreCase> {};

// The centre of a single member is its own position, split again. For -2 + 0.3 = -1.7 the cell is
// -1 and the fraction -0.7, where rounding down would give -2 and 0.3. The fractions are compared
// loosely because such decimals are not exact in binary.
TEST_P(CentreSplit, TruncatesTowardZero) {
    const CentreCase k = GetParam();
    CObj a = At(k.x, k.sx, k.x, k.sx, 1);
    CComplexObj c;
    c.AddMember(&a);
    EXPECT_EQ(c.X, k.wantX);
    EXPECT_NEAR(c.SX, k.wantSX, 1e-12);
    EXPECT_EQ(c.Y, k.wantX);
    EXPECT_NEAR(c.SY, k.wantSX, 1e-12);
    EXPECT_EQ(c.Mass, 1);
}

INSTANTIATE_TEST_SUITE_P(Centres, CentreSplit,
                         ::testing::Values(CentreCase{3, -0.3, 2, 0.7},   // 2.7
                                           CentreCase{0, -0.3, 0, -0.3},  // -0.3
                                           CentreCase{-2, 0.3, -1, -0.7}  // -1.7
                                           ));

TEST(ComplexObj, TwoEqualMassesMeetHalfway) {
    CObj a = At(3, 0, 7, 0, 1);
    CObj b = At(4, 0, 7, 0, 1);
    CComplexObj c;
    c.AddMember(&a);
    c.AddMember(&b);
    EXPECT_EQ(c.X, 3);
    EXPECT_EQ(c.SX, 0.5);
    EXPECT_EQ(c.Y, 7);
    EXPECT_EQ(c.SY, 0);
    EXPECT_EQ(c.Mass, 2);
}

TEST(ComplexObj, MassesSummingToZeroUsePlainSums) {
    CObj a = At(2, 0.25, 1, 0, 1);
    a.VX = 3;
    a.VY = 1;
    a.AX = 0.5;
    a.AY = 2;
    CObj b = At(5, 0, 4, 0.5, -1);
    b.VX = 1;
    b.AX = 4;
    b.AY = 1;
    CComplexObj c;
    c.AddMember(&a);
    c.AddMember(&b);
    EXPECT_EQ(c.VX, 0);
    EXPECT_EQ(c.VY, 0);
    EXPECT_EQ(c.AX, 0.5 - 4);  // 1 * 0.5 + (-1) * 4
    EXPECT_EQ(c.AY, 2 - 1);    // 1 * 2 + (-1) * 1
    EXPECT_EQ(c.Mass, 1);
    // Centre = CX = 2.25 - 5 = -2.75 and CY = 1 - 4.5 = -3.5.
    EXPECT_EQ(c.X, -2);
    EXPECT_EQ(c.SX, -0.75);
    EXPECT_EQ(c.Y, -3);
    EXPECT_EQ(c.SY, -0.5);
}

TEST(ComplexObj, NegativeTotalDividesOnlyTheVelocity) {
    CObj a = At(1, 0, 0, 0, 1);
    a.VX = 2;
    a.AX = 1;
    CObj b = At(2, 0, 0, 0, -3);
    b.VX = 2;
    b.AX = 1;
    CComplexObj c;
    c.AddMember(&a);
    c.AddMember(&b);
    EXPECT_EQ(c.VX, 2);   // (2 - 6) / -2
    EXPECT_EQ(c.AX, -2);  // (1 - 3) / 1
    EXPECT_EQ(c.Mass, 1);
    EXPECT_EQ(c.X, -5);  // (1 - 6) / 1
    EXPECT_EQ(c.SX, 0);
}

TEST(ComplexObj, CentreBeyondTheCellRangeKeepsTheEdgeCell) {
    CObj a = At(std::numeric_limits<int32_t>::max(), 0, std::numeric_limits<int32_t>::min(), 0, 1);
    CObj b = At(std::numeric_limits<int32_t>::max(), 0, std::numeric_limits<int32_t>::min(), 0, 3);
    b.SX = 1e12;
    b.SY = -1e12;
    CComplexObj c;
    c.AddMember(&a);
    c.AddMember(&b);
    // The weighted centre lies 3 * 1e12 / 4 = 7.5e11 cells beyond the largest int32_t. The cell
    // stops at the edge and the fraction carries the rest, so their sum is still the position; Y
    // mirrors this at the lower edge.
    EXPECT_EQ(c.X, std::numeric_limits<int32_t>::max());
    EXPECT_GT(c.SX, 1e11);
    EXPECT_EQ(c.Y, std::numeric_limits<int32_t>::min());
    EXPECT_LT(c.SY, -1e11);

    // Converting NaN to an integer is undefined in C++, so the cell must come out as 0 while the
    // NaN stays visible in the fraction.
    CObj n = At(0, std::nan(""), 0, 0, 1);
    CComplexObj d;
    d.AddMember(&n);
    EXPECT_EQ(d.X, 0);
    EXPECT_TRUE(std::isnan(d.SX));
}

TEST(ComplexObjList, FindClusterAndFreeAll) {
    CObj bodies[3] = {At(0, 0, 0, 0, 1), At(1, 0, 0, 0, 1), At(2, 0, 0, 0, 1)};
    CComplexObjList list;
    EXPECT_EQ(list.FindCluster(&bodies[0]), nullptr);
    // Freeing an empty list is allowed and leaves it empty.
    list.FreeAll();
    EXPECT_TRUE(list.Items.empty());

    list.Items.push_back(std::make_unique<CComplexObj>());
    list.Items.push_back(std::make_unique<CComplexObj>());
    list.Items[0]->AddMember(&bodies[0]);
    list.Items[0]->AddMember(&bodies[1]);
    list.Items[1]->AddMember(&bodies[1]);  // the first cluster in list order wins
    EXPECT_EQ(list.FindCluster(&bodies[0]), list.Items[0].get());
    EXPECT_EQ(list.FindCluster(&bodies[1]), list.Items[0].get());
    EXPECT_EQ(list.FindCluster(&bodies[2]), nullptr);

    list.FreeAll();
    EXPECT_TRUE(list.Items.empty());
    for (const CObj& b : bodies) EXPECT_EQ(list.FindCluster(&b), nullptr);
    // The list owns its clusters but not their members, so the bodies outlive FreeAll unchanged.
    EXPECT_EQ(bodies[1].X, 1);
    EXPECT_EQ(bodies[1].Mass, 1);
}

}  // namespace
}  // namespace orvane
