// SPDX-License-Identifier: GPL-3.0-or-later
// The potential field's fast operations against the plain ones, bit for bit: random body sets
// (dense sprays that touch and form clusters, negative masses, bodies off the board, offsets and
// velocities of every size), operation by operation and step after step, and boards sprayed as a
// user would, sub-step after sub-step, on one thread and on several, more than the machine's
// processors among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/random.h"
#include "potential/potential_internal.h"
#include "potential/rounding.h"

namespace orvane {
namespace {

using namespace potential_detail;

// The same double, bit for bit (tells -0 from 0 and compares NaNs by their bits).
bool SameBits(double a, double b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

::testing::AssertionResult SameBody(const CObj& a, const CObj& b) {
    const double fa[] = {a.VX, a.VY, a.Mass, a.SX, a.SY, a.AX, a.AY};
    const double fb[] = {b.VX, b.VY, b.Mass, b.SX, b.SY, b.AX, b.AY};
    const char* names[] = {"VX", "VY", "Mass", "SX", "SY", "AX", "AY"};
    if (a.X != b.X || a.Y != b.Y) return ::testing::AssertionFailure() << "cell differs";
    for (int k = 0; k < 7; ++k)
        if (!SameBits(fa[k], fb[k]))
            return ::testing::AssertionFailure() << names[k] << " " << fa[k] << " vs " << fb[k];
    if (a.Name != b.Name || a.Color != b.Color) return ::testing::AssertionFailure() << "label";
    return ::testing::AssertionSuccess();
}

// Clusters as lists of body positions, in the order of the cluster list and of each member list.
std::vector<std::vector<size_t>> ClusterIndices(const CovGravityTrue& f) {
    std::vector<std::vector<size_t>> out;
    for (const auto& c : f.Clusters.Items) {
        out.emplace_back();
        for (const CObj* m : c->Members)
            out.back().push_back(static_cast<size_t>(m - f.Bodies->data()));
    }
    return out;
}

::testing::AssertionResult SameField(const CovGravityTrue& a, const CovGravityTrue& b) {
    if (!SameBits(a.G, b.G)) return ::testing::AssertionFailure() << "G";
    if (!SameBits(a.Time, b.Time))
        return ::testing::AssertionFailure() << "Time " << a.Time << " vs " << b.Time;
    if (a.SubSteps != b.SubSteps) return ::testing::AssertionFailure() << "SubSteps";
    if (a.Bodies->size() != b.Bodies->size()) return ::testing::AssertionFailure() << "body count";
    for (size_t k = 0; k < a.Bodies->size(); ++k) {
        const auto same = SameBody((*a.Bodies)[k], (*b.Bodies)[k]);
        if (!same) return ::testing::AssertionFailure() << "body " << k << ": " << same.message();
    }
    if (ClusterIndices(a) != ClusterIndices(b)) return ::testing::AssertionFailure() << "clusters";
    // Each cluster's summary: total mass, centre and mean motion as of its last new member.
    for (size_t c = 0; c < a.Clusters.Items.size(); ++c) {
        const auto same = SameBody(*a.Clusters.Items[c], *b.Clusters.Items[c]);
        if (!same)
            return ::testing::AssertionFailure() << "cluster " << c << ": " << same.message();
    }
    return ::testing::AssertionSuccess();
}

struct Mix {
    int32_t side;    // bodies start on a side by side board
    double density;  // share of its cells that get a body
    double speed;    // velocities up to this size
    bool negativeMasses;
    bool offsets;      // random offsets within the cell (else at the centre)
    int32_t offBoard;  // bodies placed this far beyond the edges
    double G = 0;      // 0: a random G between 0.2 and 1.2
    // Velocities mostly along the columns and downwards: the half-cell time then keeps a step at
    // 1000 sub-steps, which keeps the plain steps quick enough for a test.
    bool sideways = false;
};

// On the plain rules, the reference.
OpenField RandomField(RandomGenerator& random, const Mix& mix) {
    OpenField f(Rules::Plain);
    f.G = mix.G != 0 ? mix.G : 0.2 + random.NextReal();
    f.Bodies.emplace();
    for (int32_t c = -mix.offBoard; c < mix.side + mix.offBoard; ++c)
        for (int32_t r = -mix.offBoard; r < mix.side + mix.offBoard; ++r) {
            const bool inside = c >= 0 && r >= 0 && c < mix.side && r < mix.side;
            if (random.NextReal() >= (inside ? mix.density : mix.density / 8)) continue;
            double mass = 0.25 + 3 * random.NextReal();
            if (mix.negativeMasses && random.NextReal() < 0.3) mass = -mass;
            double vx = mix.speed * (2 * random.NextReal() - 1);
            double vy = mix.speed * (2 * random.NextReal() - 1);
            if (mix.sideways) {
                vx = mix.speed * (random.NextReal() < 0.5 ? -1 : 1) * (0.5 + random.NextReal() / 2);
                vy = mix.speed * 0.2 * random.NextReal();
            }
            CObj b(c, r, vx, vy, mass, "b", 7);
            if (mix.offsets) {
                b.SX = random.NextReal() - 0.5;
                b.SY = random.NextReal() - 0.5;
            }
            f.Bodies->push_back(b);
        }
    return f;
}

const Mix kMixes[] = {
    {12, 0.5, 0.0, false, false, 0},  // a dense spray at rest: contacts and clusters at once
    {12, 0.7, 0.3, true, true, 0},    // dense, moving, repelling pairs
    {20, 0.15, 1.0, false, true, 0},  // sparse and fast
    {16, 0.3, 0.5, true, true, 2},    // some bodies off the board
    {8, 0.9, 0.1, false, true, 0},    // nearly full
    {30, 0.05, 2.0, true, false, 3},
};

const Mix kStepMixes[] = {
    {10, 0.5, 1.0, false, false, 0, 0.01, true},  // dense: contacts and clusters
    {10, 0.6, 0.5, true, true, 0, 0.02, true},    // dense with repelling pairs
    {12, 0.2, 1.0, false, true, 2, 0.05, true},   // bodies off the board
    {6, 0.9, 0.3, true, true, 1, 0.01, true},     // nearly full
};

class PotentialFast : public ::testing::TestWithParam<int> {
protected:
    OpenField Fast(const CovGravityTrue& plain) {
        OpenField f(Rules::Fast, GetParam());
        f.G = plain.G;
        f.Bodies = plain.Bodies;
        f.Time = plain.Time;
        f.SubSteps = plain.SubSteps;
        return f;
    }
};

TEST_P(PotentialFast, AccelerationsMatch) {
    RandomGenerator random;
    for (const Mix& mix : kMixes) {
        for (int round = 0; round < 3; ++round) {
            OpenField plain = RandomField(random, mix);
            if (round == 2 && !plain.Bodies->empty())
                (*plain.Bodies)[0].Mass = 0;  // outside the model, still defined
            OpenField fast = Fast(plain);
            ComputeAccelerations(plain);
            fast.ComputeAccelerationsFast();
            ASSERT_TRUE(SameField(plain, fast)) << "mix side " << mix.side << " round " << round;
        }
    }
}

// Enough bodies for the threads to share the pairs in bands: bands of every size the cut gives, the
// last one short, masses with and without exact reciprocals.
TEST_P(PotentialFast, AccelerationsOfManyBodiesMatch) {
    RandomGenerator random;
    for (const Mix& mix : {Mix{40, 0.1, 0.5, true, true, 0}, Mix{40, 0.3, 0.5, false, true, 0},
                           Mix{90, 0.18, 1.0, true, true, 0}}) {
        for (const bool powersOfTwo : {false, true}) {
            OpenField plain = RandomField(random, mix);
            if (powersOfTwo)
                for (CObj& b : *plain.Bodies)
                    b.Mass = std::ldexp(b.Mass < 0 ? -1.0 : 1.0, random.NextInt(5) - 2);
            OpenField fast = Fast(plain);
            ComputeAccelerations(plain);
            fast.ComputeAccelerationsFast();
            ASSERT_TRUE(SameField(plain, fast))
                << plain.Bodies->size() << " bodies, masses powers of two: " << powersOfTwo;
        }
    }
}

// The shares are divided through reciprocals only while G, every mass and every position lie
// within the bounds that keep each quotient exact: every bound on either side, and boards at the
// bounds' extremes, which still match the plain rules.
TEST_P(PotentialFast, SharesTakeTheWayTheBoundsAllow) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // The neighbours of a power of two p: p * below and p * above.
    constexpr double below = 1 - 0x1p-53, above = 1 + 0x1p-52;
    auto mass = [](double m) { return [m](OpenField& f) { (*f.Bodies)[3].Mass = m; }; };
    auto G = [](double g) { return [g](OpenField& f) { f.G = g; }; };
    // Body 5 at cell + offset along one axis, its other coordinate as the spray left it.
    auto at = [](bool alongY, int32_t cell, double offset) {
        return [=](OpenField& f) {
            CObj& b = (*f.Bodies)[5];
            (alongY ? b.Y : b.X) = cell;
            (alongY ? b.SY : b.SX) = offset;
        };
    };
    // Bodies 2^21 apart along x and 2^-152 apart along y near 2^-100, G and masses 2^-60: the
    // smallest quotients; G and masses 2^60 with bodies a cell apart: the largest.
    auto extremes = [](double g, double m, double x1, double notPowerOfTwo) {
        return [=](OpenField& f) {
            f.G = g;
            f.Bodies->clear();
            for (int k = 0; k < 12; ++k) {
                CObj b(k % 2 == 0 ? 0 : static_cast<int32_t>(x1), 0, 0, 0, k % 3 == 0 ? -m : m, "",
                       0);
                b.SY = k % 4 == 0 ? 0 : 0x1p-100 + k * 0x1p-152;  // 2^-152 apart
                if (k % 5 == 1) b.Mass *= notPowerOfTwo;
                f.Bodies->push_back(b);
            }
        };
    };
    struct Case {
        std::string what;
        std::function<void(OpenField&)> change;
        Shares way;
    };
    std::vector<Case> cases = {
        {"masses of their own", [](OpenField&) {}, Shares::kReciprocal},
        {"masses powers of two",
         [](OpenField& f) {
             for (CObj& b : *f.Bodies) b.Mass = b.Mass < 0 ? -0.5 : 2;
         },
         Shares::kMultiply},
        {"a mass of 2^60", mass(0x1p60), Shares::kReciprocal},
        {"a mass above 2^60", mass(0x1p60 * above), Shares::kDivide},
        {"a mass of -2^-60", mass(-0x1p-60), Shares::kReciprocal},
        {"a mass below 2^-60", mass(0x1p-60 * below), Shares::kDivide},
        {"a mass of 0", mass(0), Shares::kReciprocal},
        {"a mass NaN", mass(nan), Shares::kDivide},
        {"G 2^60", G(0x1p60), Shares::kReciprocal},
        {"G above 2^60", G(-0x1p60 * above), Shares::kDivide},
        {"G -2^-60", G(-0x1p-60), Shares::kReciprocal},
        {"G below 2^-60", G(0x1p-60 * below), Shares::kDivide},
        {"G 0", G(0), Shares::kReciprocal},
        {"G infinite", G(inf), Shares::kDivide},
        {"the smallest quotients", extremes(0x1p-60, 0x1p-60, 0x1p21, 1 + 0x1p-52),
         Shares::kReciprocal},
        {"the largest quotients", extremes(0x1p60, 0x1p60, 1, below), Shares::kReciprocal},
    };
    // One coordinate of one body at each bound of the positions, on either side of it, along
    // either axis; the other axis stays inside.
    struct Place {
        const char* what;
        int32_t cell;
        double offset;
        Shares way;
    };
    const Place places[] = {
        {"at 2^21", 1 << 21, 0, Shares::kReciprocal},
        {"just below 2^21", 1 << 21, -0x1p-31, Shares::kReciprocal},
        {"past 2^21", 1 << 21, 0x1p-31, Shares::kDivide},
        {"at -2^21", -(1 << 21), 0, Shares::kReciprocal},
        {"past -2^21", -(1 << 21), -0x1p-31, Shares::kDivide},
        {"at 2^-100", 0, 0x1p-100, Shares::kReciprocal},
        {"nearer 0 than 2^-100", 0, 0x1p-100 * below, Shares::kDivide},
        {"at 0", 0, 0, Shares::kReciprocal},
        {"at NaN", 0, nan, Shares::kDivide},
    };
    // Bodies of one cell a few of the least doubles apart along one axis: shares of subnormal
    // size, which only the division gives right.
    auto subnormalsApart = [](bool alongY) {
        return [=](OpenField& f) {
            f.Bodies->clear();
            for (int k = 0; k < 12; ++k) {
                CObj b(0, 0, 0, 0, 0.3 + 0.37 * k, "", 0);
                (alongY ? b.SY : b.SX) = k % 2 == 0 ? (3 + 2 * k) * 0x1p-1074 : 0;
                f.Bodies->push_back(b);
            }
        };
    };
    for (const bool alongY : {false, true}) {
        const std::string axis = alongY ? " along y" : " along x";
        for (const Place& p : places)
            cases.push_back({"a body " + (p.what + axis), at(alongY, p.cell, p.offset), p.way});
        cases.push_back({"bodies subnormals apart" + axis, subnormalsApart(alongY),
                         Shares::kDivide});
    }
    RandomGenerator random;
    for (const Case& c : cases) {
        OpenField plain = RandomField(random, kMixes[1]);
        c.change(plain);
        OpenField fast = Fast(plain);
        ComputeAccelerations(plain);
        fast.ComputeAccelerationsFast();
        EXPECT_TRUE(SameField(plain, fast)) << c.what;
        EXPECT_EQ(fast.LastShares(), c.way) << c.what;
    }
}

// A pair's separation along x and y whose squares add up to r2 exactly: y a quarter or one of the
// doubles just above it (their squares finer than the steps of x's), x one of the doubles nearest
// the root of the rest.
std::pair<double, double> SeparationOf(double r2) {
    for (double dy = 0.25; dy < 0.25 + 16 * 0x1p-54; dy = std::nextafter(dy, 1.0)) {
        const double root = std::sqrt(r2 - dy * dy);
        for (const double toward : {0.0, 2.0})
            for (double dx = root; std::fabs(dx - root) < 8 * 0x1p-52;
                 dx = std::nextafter(dx, toward))
                if (dx * dx + dy * dy == r2) return {dx, dy};
    }
    ADD_FAILURE() << "no separation gives " << r2;
    return {0, 0};
}

// The pair force's soft core ends at the same squared separation on the fast path as on the plain
// one: pairs at r^2 = 0.9999 exactly and at the doubles on either side, shares multiplied (masses
// powers of two) and divided through reciprocals, each against the plain sums and the force the
// law gives.
TEST_P(PotentialFast, SoftCoreEndsWhereThePlainOneDoes) {
    const double r2s[] = {std::nextafter(kSoftCoreR2, 0.0), kSoftCoreR2,
                          std::nextafter(kSoftCoreR2, 2.0)};
    for (const double r2 : r2s) {
        const auto [dx, dy] = SeparationOf(r2);
        for (const double m : {2.0, 3.0}) {
            SCOPED_TRACE(::testing::Message() << "r2 " << r2 << ", masses 1 and " << m);
            OpenField plain(Rules::Plain);
            plain.G = 1;
            CObj other(0, 0, 0, 0, m, "", 0);
            other.SX = dx;
            other.SY = dy;
            plain.Bodies = std::vector<CObj>{CObj(0, 0, 0, 0, 1, "", 0), other};
            OpenField fast = Fast(plain);
            ComputeAccelerations(plain);
            fast.ComputeAccelerationsFast();
            EXPECT_TRUE(SameField(plain, fast));
            EXPECT_EQ(fast.LastShares(), m == 2 ? Shares::kMultiply : Shares::kReciprocal);
            const double P = r2 < 0.9999 ? 1 : r2 * std::sqrt(r2);
            EXPECT_EQ((*fast.Bodies)[0].AX, dx * (m / P));
            EXPECT_EQ((*fast.Bodies)[1].AY, -(dy * (m / P)) / m);
        }
    }
}

TEST_P(PotentialFast, CollisionSearchesMatch) {
    RandomGenerator random;
    for (const Mix& mix : kMixes) {
        OpenField plain = RandomField(random, mix);
        ComputeAccelerations(plain);
        OpenField fast = Fast(plain);
        for (double H : {0.0, 1e-6, 1e-3, 0.05, 0.5, 3.0}) {
            ASSERT_TRUE(SameBits(FirstCollisionTime(plain, H), fast.FirstCollisionTimeFast(H)))
                << "side " << mix.side << " H " << H;
            ASSERT_TRUE(SameBits(FirstCollisionTimeOutsideClusters(plain, H),
                                 fast.FirstCollisionTimeOutsideClustersFast(H)));
        }
    }
}

// Enough bodies for the search to be shared among threads in chunks of rows: dense ones at rest,
// whose touching pairs give zero, and sparse moving ones, whose least time comes from any chunk.
TEST_P(PotentialFast, CollisionSearchesOfManyBodiesMatch) {
    RandomGenerator random;
    for (const Mix& mix : {Mix{40, 0.5, 0.0, false, false, 0}, Mix{90, 0.18, 1.0, true, true, 0},
                           Mix{60, 0.3, 0.5, true, true, 2}}) {
        OpenField plain = RandomField(random, mix);
        ComputeAccelerations(plain);
        OpenField fast = Fast(plain);
        for (double H : {0.0, 1e-3, 0.5}) {
            ASSERT_TRUE(SameBits(FirstCollisionTime(plain, H), fast.FirstCollisionTimeFast(H)))
                << plain.Bodies->size() << " bodies, H " << H;
            ASSERT_TRUE(SameBits(FirstCollisionTimeOutsideClusters(plain, H),
                                 fast.FirstCollisionTimeOutsideClustersFast(H)));
        }
    }
}

// The shown step's sums with their terms shared among threads: bodies enough for a group of rows to
// take several pieces, and for the terms to span several groups; some pairs at one position, whose
// term is left out, and a NaN velocity.
TEST_P(PotentialFast, ShownStepSumsMatch) {
    RandomGenerator random;
    for (const Mix& mix : {Mix{40, 0.4, 1.0, true, true, 0}, Mix{100, 0.6, 0.5, true, false, 1}}) {
        OpenField plain = RandomField(random, mix);
        std::vector<CObj>& bodies = *plain.Bodies;
        for (size_t k = 7; k < bodies.size(); k += 97) bodies[k - 1] = bodies[k];
        Workers workers(GetParam());
        for (const bool nan : {false, true}) {
            if (nan) bodies[bodies.size() / 2].VX = std::nan("");
            const CovGravityTrue::Totals a = EnergyAndMomentum(plain);
            const CovGravityTrue::Totals b = EnergyAndMomentumShared(plain, workers);
            EXPECT_TRUE(SameBits(a.E, b.E)) << bodies.size() << " bodies: " << a.E << " vs " << b.E;
            EXPECT_TRUE(SameBits(a.Px, b.Px)) << bodies.size() << " bodies";
            EXPECT_TRUE(SameBits(a.Py, b.Py)) << bodies.size() << " bodies";
        }
        // A request to give the step up stops the shared sums as it stops the plain ones.
        StepProgress progress;
        progress.preempt = true;
        EXPECT_THROW(EnergyAndMomentumShared(plain, workers, &progress), StepCancelled);
    }
}

TEST_P(PotentialFast, CollisionResponseMatches) {
    RandomGenerator random;
    for (const Mix& mix : kMixes) {
        for (double dt : {1e-4, 0.01}) {
            OpenField plain = RandomField(random, mix);
            ComputeAccelerations(plain);
            OpenField fast = Fast(plain);
            ResolveCollisions(plain, dt);
            fast.ResolveCollisionsFast(dt);
            ASSERT_TRUE(SameField(plain, fast)) << "side " << mix.side << " dt " << dt;
            // With the clusters just built, the search outside them.
            ASSERT_TRUE(SameBits(FirstCollisionTimeOutsideClusters(plain, dt),
                                 fast.FirstCollisionTimeOutsideClustersFast(dt)));
        }
    }
}

TEST_P(PotentialFast, StepsMatchStepAfterStep) {
    RandomGenerator random;
    int32_t mostClusters = 0;
    for (const Mix& mix : kStepMixes) {
        OpenField plain = RandomField(random, mix);
        OpenField fast = Fast(plain);
        const int32_t side = mix.side;
        Board a;
        ResizeBoard(a, side, side);
        for (const CObj& b : *plain.Bodies)
            if (a.Contains(b.X, b.Y)) a.Cells[b.X][b.Y] = 1;
        Board b = a;
        for (int32_t step = 1; step <= 8; ++step) {
            const StepCounts countsA = plain.Step(a, {0, 0, 5}, {});
            const StepCounts countsB = fast.Step(b, {0, 0, 5}, {});
            ASSERT_TRUE(SameField(plain, fast)) << "side " << side << " step " << step;
            ASSERT_EQ(countsA.Population, countsB.Population);
            ASSERT_EQ(countsA.Births, countsB.Births) << "clusters, step " << step;
            mostClusters = std::max(mostClusters, countsA.Births);
            ASSERT_EQ(countsA.Deaths, countsB.Deaths);
            ASSERT_TRUE(a.Cells == b.Cells) << "step " << step;
            ASSERT_TRUE(a.Trail == b.Trail) << "step " << step;
        }
    }
    EXPECT_GT(mostClusters, 0) << "no step ended with clusters: the contacts went untested";
}

// One body of mass 1 at rest in every cell of a sprayed board, in the set-up's order, G = 1, as
// orvane-batch --spray sets them up; the board's layers show them. On the plain rules.
OpenField SprayedField(RandomGenerator& random, int32_t side, TBoolField& cells) {
    OpenField f(Rules::Plain);
    f.G = 1;
    f.Bodies.emplace();
    cells = TBoolField(side, side);
    for (int32_t c = 0; c < side; ++c)
        for (int32_t r = 0; r < side; ++r) cells[c][r] = random.NextReal() >= 0.5 ? 1 : 0;
    for (int32_t c = 0; c < side; ++c)
        for (int32_t r = 0; r < side; ++r)
            if (cells[c][r]) f.Bodies->emplace_back(c, r, 0.0, 0.0, 1.0, "", 0);
    return f;
}

// The steps users wait for: touching bodies at rest run about a million sub-steps in one step. The
// first sub-steps of such steps on boards of 4 to 20 cells a side, and of 40 (enough bodies for the
// accelerations and the searches to be shared among threads), compared after every few hundred
// sub-steps, clusters and layers included; each comparison point starts the loop afresh, as a new
// step would.
TEST_P(PotentialFast, SprayedBoardsMatchSubStepAfterSubStep) {
    struct Board {
        int32_t side;
        int32_t legs;
        int32_t subStepsPerLeg;
    };
    RandomGenerator random;
    int32_t mostClusters = 0;
    for (const Board& board : {Board{4, 20, 600}, Board{6, 10, 300}, Board{12, 4, 60},
                               Board{20, 2, 10}, Board{40, 1, 2}}) {
        orvane::Board a;
        ResizeBoard(a, board.side, board.side);
        OpenField plain = SprayedField(random, board.side, a.Cells);
        OpenField fast = Fast(plain);
        orvane::Board b = a;
        for (int32_t leg = 1; leg <= board.legs; ++leg) {
            plain.SubStepLoop(a, nullptr, board.subStepsPerLeg);
            fast.SubStepLoop(b, nullptr, board.subStepsPerLeg);
            ASSERT_TRUE(SameField(plain, fast)) << "side " << board.side << " leg " << leg;
            ASSERT_TRUE(a.Cells == b.Cells) << "side " << board.side << " leg " << leg;
            ASSERT_TRUE(a.Trail == b.Trail) << "side " << board.side << " leg " << leg;
            mostClusters =
                std::max(mostClusters, static_cast<int32_t>(plain.Clusters.Items.size()));
        }
    }
    EXPECT_GT(mostClusters, 1) << "the sprayed bodies formed no clusters";
}

// Touching bodies at rest come to sub-steps that repeat with their time standing still, which the
// fast loop passes over a whole number of periods at a time. Loops well past the repeat, with
// limits that fall inside a period, end as the plain ones do, and report the same count.
TEST_P(PotentialFast, RepeatingSubStepsPassedOverEndAsTheyWouldRun) {
    RandomGenerator random;
    for (const auto& [side, limit] : {std::pair{4, 20011}, std::pair{6, 6007}}) {
        orvane::Board a;
        ResizeBoard(a, side, side);
        OpenField plain = SprayedField(random, side, a.Cells);
        OpenField fast = Fast(plain);
        orvane::Board b = a;
        StepProgress plainProgress, fastProgress;
        plain.SubStepLoop(a, &plainProgress, limit);
        fast.SubStepLoop(b, &fastProgress, limit);
        ASSERT_TRUE(SameField(plain, fast)) << "side " << side;
        EXPECT_TRUE(a.Cells == b.Cells && a.Trail == b.Trail) << "side " << side;
        EXPECT_EQ(plainProgress.done.load(), limit) << "the loop ended before its limit";
        EXPECT_EQ(fastProgress.done.load(), limit);
    }
}

TEST_P(PotentialFast, FarOffAndUnboundedBodiesTakeThePlainWay) {
    // Beyond the positions the near-pair search accepts, and with infinite velocities, the fast
    // operations hand over to the plain ones; the results stay the same.
    RandomGenerator random;
    for (double far : {2e6, 1e12}) {
        OpenField plain = RandomField(random, kMixes[1]);
        plain.Bodies->push_back(CObj(static_cast<int32_t>(far / 1e6), 3, 0, 0, 1, "", 0));
        plain.Bodies->back().SX = far;
        plain.Bodies->push_back(CObj(2, 2, std::numeric_limits<double>::infinity(), 0, 1, "", 0));
        ComputeAccelerations(plain);
        OpenField fast = Fast(plain);
        ASSERT_TRUE(SameBits(FirstCollisionTime(plain, 0.01), fast.FirstCollisionTimeFast(0.01)));
        ResolveCollisions(plain, 0.01);
        fast.ResolveCollisionsFast(0.01);
        ASSERT_TRUE(SameField(plain, fast));
    }
}

INSTANTIATE_TEST_SUITE_P(Threads, PotentialFast, ::testing::Values(1, 2, 3, 7, 16));

}  // namespace
}  // namespace orvane
