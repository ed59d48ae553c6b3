// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the collision response: the elastic exchange by cells, the clusters built from contacts,
// the alignment of the bands inside a cluster, and which contacts count as ones now, in the
// response and in the sub-step, plain and fast.
#include <gtest/gtest.h>

#include <cmath>

#include "potential/potential_internal.h"

namespace orvane {
namespace {

using namespace potential_detail;

struct Start {
    int32_t x, y;
    double mass = 1, vx = 0, vy = 0, sx = 0, sy = 0;
};

OpenField FieldOf(std::initializer_list<Start> starts, Rules rules = Rules::Fast) {
    OpenField f(rules);
    f.G = 1;
    f.Bodies.emplace();
    for (const Start& s : starts) {
        CObj b(s.x, s.y, s.vx, s.vy, s.mass, "", 0);
        b.SX = s.sx;
        b.SY = s.sy;
        f.Bodies->push_back(b);
    }
    return f;
}

// Keeps the members' order, so a comparison checks both which bodies joined and in what sequence.
// Bodies are compared by address, not by value.
std::vector<const CObj*> MembersOf(const CComplexObj& c) {
    return {c.Members.begin(), c.Members.end()};
}

// Expected velocities are worked out by hand. For masses 1 and 3 with vx 3 and 1, the common
// velocity is 6 / 4 = 1.5, and each body is reflected about it: 2 * 1.5 - 3 = 0 and 2 * 1.5 - 1 =
// 2.
struct ExchangeCase {
    const char* what;
    Start a, b;
    double avx, avy, bvx, bvy;  // velocities afterwards
};

class Exchange : public ::testing::TestWithParam<ExchangeCase> {};

TEST_P(Exchange, AlongTheAxisTheyMeetOn) {
    const ExchangeCase& k = GetParam();
    SCOPED_TRACE(k.what);
    OpenField f = FieldOf({k.a, k.b});
    // Over a whole time unit every pair below parts after the exchange, so no cluster forms and
    // the velocities show the exchange alone.
    ResolveCollisions(f, 1);
    EXPECT_TRUE(f.Clusters.Items.empty());
    const CObj& a = (*f.Bodies)[0];
    const CObj& b = (*f.Bodies)[1];
    EXPECT_DOUBLE_EQ(a.VX, k.avx);
    EXPECT_DOUBLE_EQ(a.VY, k.avy);
    EXPECT_DOUBLE_EQ(b.VX, k.bvx);
    EXPECT_DOUBLE_EQ(b.VY, k.bvy);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, Exchange,
    ::testing::Values(
        ExchangeCase{
            "one column, equal masses", {7, 5, 1, 0.25, 1}, {7, 6, 1, 0.5, -1}, 0.25, -1, 0.5, 1},
        ExchangeCase{
            "one row, masses 1 and 3", {3, 2, 1, 3, 0.5}, {4, 2, 3, 1, -0.5}, 0, 0.5, 2, -0.5},
        ExchangeCase{"corner, masses summing to 0", {1, 1, 1, 2, 4}, {2, 2, -1, 6, 0}, 4, 2, 4, 2},
        ExchangeCase{"one cell, both components",
                     {5, 5, 1, -1, -4, 0.1, 0.1},
                     {5, 5, 3, 1, 1},
                     2,
                     3.5,
                     0,
                     -1.5},
        ExchangeCase{"a cell and a half apart",
                     {3, 2, 1, 3, 0.5},
                     {4, 2, 3, 1, -0.5, 0.5},
                     3,
                     0.5,
                     1,
                     -0.5}));

TEST(Collisions, PairInOneClusterIsLeftAlone) {
    // Diagonal neighbours moving toward each other, already one cluster. Each forms a band group
    // of its own, so alignment keeps their velocities too.
    OpenField f = FieldOf({{3, 5, 1, 1, 1}, {4, 6, 1, -1, -1}});
    std::vector<CObj>& b = *f.Bodies;
    f.Clusters.Items.push_back(std::make_unique<CComplexObj>());
    CComplexObj* c = f.Clusters.Items[0].get();
    c->AddMember(&b[0]);
    c->AddMember(&b[1]);
    ResolveCollisions(f, 0.001);
    EXPECT_EQ(b[0].VX, 1);
    EXPECT_EQ(b[0].VY, 1);
    EXPECT_EQ(b[1].VX, -1);
    EXPECT_EQ(b[1].VY, -1);
    ASSERT_EQ(f.Clusters.Items.size(), 1u);
    EXPECT_EQ(MembersOf(*f.Clusters.Items[0]), (std::vector<const CObj*>{&b[0], &b[1]}));
}

// Four bodies at rest along one row, overlapping only where `chain` says: the positions are 0.9
// apart along the chain and 1.8 or more apart otherwise.
OpenField Chain(const int (&chain)[4]) {
    OpenField f = FieldOf({{0, 0}, {0, 0}, {0, 0}, {0, 0}});
    for (int place = 0; place < 4; ++place) {
        CObj& b = (*f.Bodies)[chain[place]];
        b.X = place;
        b.SX = -0.1 * place;
    }
    return f;
}

TEST(Collisions, MergingClustersTakesTheLaterClusterFromItsEnd) {
    // Contacts (0, 2), (2, 3), (3, 1).
    OpenField f = Chain({0, 2, 3, 1});
    ResolveCollisions(f, 0.001);
    const std::vector<CObj>& b = *f.Bodies;
    ASSERT_EQ(f.Clusters.Items.size(), 1u);
    EXPECT_EQ(MembersOf(*f.Clusters.Items[0]),
              (std::vector<const CObj*>{&b[0], &b[2], &b[3], &b[1]}));
}

TEST(Collisions, JoiningAClusterMakesItTheBodysOwn) {
    // Contacts (0, 2), (2, 1), (1, 3).
    OpenField f = Chain({0, 2, 1, 3});
    ResolveCollisions(f, 0.001);
    const std::vector<CObj>& b = *f.Bodies;
    ASSERT_EQ(f.Clusters.Items.size(), 1u);
    EXPECT_EQ(MembersOf(*f.Clusters.Items[0]),
              (std::vector<const CObj*>{&b[0], &b[2], &b[1], &b[3]}));
}

TEST(Collisions, OverlappingBodiesFormACluster) {
    OpenField f = FieldOf({{3, 2}, {4, 2, 1, 0, 0, -0.2}, {9, 9}});
    ResolveCollisions(f, 0.001);
    ASSERT_EQ(f.Clusters.Items.size(), 1u);
    EXPECT_EQ(f.Clusters.Items[0]->Members.size(), 2u);
    EXPECT_EQ(f.Clusters.FindCluster(&(*f.Bodies)[2]), nullptr);
}

// Body 0 at 1 + 2^-34 along a row and body 1 at 0: their boxes touch by the ten-decimal rounding
// of the box test while the rounded distance of their centres is above a cell, so a closing pair
// meets only after 2^-34 over the closing speed, a time of contact as short as one likes.
constexpr double kGap = 0x1p-34;

// The closing speed at which the pair meets after exactly t.
double ClosingSpeedFor(double t) {
    double w = kGap / t;
    for (int k = 0; k < 8 && kGap / w != t; ++k) w = std::nextafter(w, kGap / w < t ? 0.0 : 1e300);
    EXPECT_EQ(kGap / w, t) << "no closing speed meets after " << t;
    return w;
}

// The times of contact around the bound below which a contact counts as one now: the sub-step
// resolves contacts up to it (included), the contacts stick into clusters below it.
struct ContactNowCase {
    const char* what;
    double t;
    bool resolvedNow, sticks;
};
const ContactNowCase kContactNowCases[] = {
    {"1e-21", 1e-21, true, true},
    {"exactly 1e-20", 1e-20, true, false},
    {"the double after 1e-20", std::nextafter(1e-20, 1.0), false, false},
    {"1e-15", 1e-15, false, false},
};

// Calls check(case, closing speed, rules) for every case, on the plain rules and on the fast ones.
template <class Check>
void ForEachContactNowCase(const Check& check) {
    for (const ContactNowCase& k : kContactNowCases) {
        const double w = ClosingSpeedFor(k.t);
        for (const Rules rules : {Rules::Plain, Rules::Fast}) {
            SCOPED_TRACE(::testing::Message() << "contact after " << k.what << ", rules "
                                              << (rules == Rules::Plain ? "plain" : "fast"));
            check(k, w, rules);
        }
    }
}

// A touching pair parting: the exchange turns it into a closing one that meets after t, and it
// sticks only when that contact is one now.
TEST(Collisions, OnlyAContactNowSticks) {
    ForEachContactNowCase([](const ContactNowCase& k, double w, Rules rules) {
        OpenField f = FieldOf({{1, 0, 1, 0, 0, kGap}, {0, 0, 1, -w}}, rules);
        if (rules == Rules::Plain)
            ResolveCollisions(f, 0.001);
        else
            f.ResolveCollisionsFast(0.001);
        EXPECT_EQ(f.Clusters.Items.size(), k.sticks ? 1u : 0u);
        // A cluster's row moves as one: at the pair's mean velocity.
        EXPECT_EQ((*f.Bodies)[0].VX, k.sticks ? -w / 2 : -w);
        EXPECT_EQ((*f.Bodies)[1].VX, k.sticks ? -w / 2 : 0);
    });
}

// The same pair closing: a sub-step whose first contact is one now resolves it (the exchange sends
// the bodies apart) and runs its whole length; a later contact ends the sub-step at that contact,
// the velocities untouched.
TEST(Collisions, ASubStepResolvesOnlyAContactNow) {
    ForEachContactNowCase([](const ContactNowCase& k, double w, Rules rules) {
        OpenField f = FieldOf({{1, 0, 1, -w, 0, kGap}, {0, 0}}, rules);
        f.G = 0;
        f.SubSteps = 1000;
        f.SubStep();
        EXPECT_EQ((*f.Bodies)[0].VX, k.resolvedNow ? 0 : -w);
        EXPECT_EQ((*f.Bodies)[1].VX, k.resolvedNow ? -w : 0);
        EXPECT_EQ(f.Time, k.resolvedNow ? 0.5 / w / 1000 : k.t);
    });
}

// Puts the bodies in one cluster directly, so the alignment tests do not depend on contact
// detection. The reference stays valid only while the list holds the cluster, and adding bodies
// afterwards could leave its pointers dangling.
CComplexObj& ClusterOfAll(CovGravityTrue& f) {
    f.Clusters.Items.push_back(std::make_unique<CComplexObj>());
    CComplexObj& c = *f.Clusters.Items.back();
    for (CObj& b : *f.Bodies) c.AddMember(&b);
    return c;
}

TEST(Alignment, OneColumnMovesAsABlock) {
    OpenField f = FieldOf({{3, 5, 1, 0.5, 1, 0, 0.2}, {3, 6, 3, 1.5, -1, 0, -0.1}});
    std::vector<CObj>& b = *f.Bodies;
    b[0].AX = 2;
    b[0].AY = 2;
    b[1].AX = -2;
    b[1].AY = 0;
    ClusterOfAll(f);
    ResolveCollisions(f, 0.001);

    EXPECT_EQ(b[1].SY, 0.2);  // exactly one cell below the first
    EXPECT_EQ(b[0].SY, 0.2);
    for (const CObj& m : b) {
        EXPECT_DOUBLE_EQ(m.VY, (1 * 1 + 3 * -1) / 4.0);
        EXPECT_DOUBLE_EQ(m.AY, (1 * 2 + 3 * 0) / 4.0);
        EXPECT_DOUBLE_EQ(m.VX, (1 * 0.5 + 3 * 1.5) / 4.0);
        EXPECT_DOUBLE_EQ(m.AX, (1 * 2 + 3 * -2) / 4.0);
        EXPECT_EQ(m.SX, 0);
    }
}

TEST(Alignment, SideBySideShareOnlyTheRow) {
    OpenField f = FieldOf({{3, 5, 1, 1, 0.5}, {4, 5, 2, 4, -0.25}});
    std::vector<CObj>& b = *f.Bodies;
    b[0].AY = 1;
    b[1].AY = -3;
    b[0].AX = 0.5;
    b[1].AX = 2;
    ClusterOfAll(f);
    ResolveCollisions(f, 0.001);

    EXPECT_EQ(b[0].VY, 0.5);
    EXPECT_EQ(b[0].AY, 1);
    EXPECT_EQ(b[1].VY, -0.25);
    EXPECT_EQ(b[1].AY, -3);
    for (const CObj& m : b) {
        EXPECT_DOUBLE_EQ(m.VX, (1 * 1 + 2 * 4) / 3.0);
        EXPECT_DOUBLE_EQ(m.AX, (1 * 0.5 + 2 * 2) / 3.0);
        EXPECT_EQ(m.SX, 0);
    }
}

TEST(Alignment, NothingChangesWithoutClusters) {
    OpenField f = FieldOf({{0, 0, 1, 0.3, -0.2, 0.1, 0.05}, {5, 5, 2, -1, 1, -0.2, 0.3}});
    const std::vector<CObj> before = *f.Bodies;
    ResolveCollisions(f, 0.001);
    EXPECT_TRUE(f.Clusters.Items.empty());
    EXPECT_EQ(*f.Bodies, before);
}

}  // namespace
}  // namespace orvane
