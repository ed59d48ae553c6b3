// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of contacts shared by the plain and the fast operations: roots of the
// constant-acceleration law and the sub-step budget they set, the box test of two bodies over a
// horizon, their meeting time, the elastic exchange and the band tests. Each comparison of a
// rounded value goes through a Tests policy: RoundedTests rounds as the rules are written,
// BoundTests compares the unrounded value with the exact thresholds of rounded_bounds.h; both
// answer alike for every double.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "rounded_bounds.h"
#include "rounding.h"

namespace orvane::potential_detail {

struct RoundedTests {
    static bool AtLeastZero(double x) { return Rounded(x) >= 0; }
    static bool BelowZero(double x) { return Rounded(x) < 0; }
    static bool AboveZero(double x) { return Rounded(x) > 0; }
    static bool AtLeastOne(double x) { return Rounded(x) >= 1; }
    static bool WithinOne(double x) { return std::fabs(Rounded(x)) <= 1; }
    static bool OneOrMore(double x) { return std::fabs(Rounded(x)) >= 1; }
    static bool BelowOne(double x) { return std::fabs(Rounded(x)) < 1; }
};

struct BoundTests {
    RoundedBounds at = RoundedAt();
    bool AtLeastZero(double x) const { return x >= at.zero.atLeast; }
    bool BelowZero(double x) const { return x < at.zero.atLeast; }
    bool AboveZero(double x) const { return x >= at.zero.above; }
    bool AtLeastOne(double x) const { return x >= at.one.atLeast; }
    bool WithinOne(double x) const { return x >= at.minusOne.atLeast && x < at.one.above; }
    bool OneOrMore(double x) const { return x >= at.one.atLeast || x < at.minusOne.above; }
    bool BelowOne(double x) const { return x >= at.minusOne.above && x < at.one.atLeast; }
};

constexpr double kNearlyLinear = 1e-20;
// A second root this close to zero is the contact that is just ending, not the next one.
constexpr double kSecondRootFloor = 1e-15;

/// The least non-negative root of a0 + a1 t + a2 t^2 that the rules take, or -1.
inline double QuadraticRootOf(double a0, double a1, double a2) {
    const double D = a1 * a1 - 4 * a2 * a0;
    if (D < 0) return -1;
    if (a2 == 0 && a1 == 0) return -1;

    double r1;
    double r2;
    if (std::fabs(a2) >= kNearlyLinear) {
        r1 = (std::sqrt(D) - a1) / (2 * a2);
        r2 = (-a1 - std::sqrt(D)) / (2 * a2);
    } else {
        if (a1 == 0) return -1;
        r1 = -a0 / a1;
        r2 = r1;
    }

    if (r1 < 0 && r2 < 0) return -1;
    if (r1 < 0) return r2;
    if (r2 < 0) return r1;
    return (r2 < r1 && r2 > kSecondRootFloor) ? r2 : r1;
}

constexpr double kMinSubSteps = 100'000;
constexpr double kMaxSubSteps = 10'000'000;

// Rounds half to even on a value already clamped to the sub-step range.
inline double RoundHalfEven(double v) {
    const double below = std::floor(v);
    const double rest = v - below;
    if (rest > 0.5) return below + 1;
    if (rest < 0.5) return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

/// The sub-step count that resolves a body's acceleration over the time c4.
inline int32_t SubStepsFor(double ax, double ay, double c4) {
    double v = std::max(std::fabs(ax), std::fabs(ay)) * 1'000'000 * c4;
    // A NaN acceleration says nothing about how finely to step; it takes the cheapest budget.
    if (!(v > kMinSubSteps)) v = kMinSubSteps;
    if (v > kMaxSubSteps) v = kMaxSubSteps;
    return static_cast<int32_t>(RoundHalfEven(v));
}

/// A half-cell time candidate replaces the best so far when it is positive and earlier.
inline bool Improves(double candidate, double best) {
    return candidate > 0 && (best < 0 || candidate < best);
}

/// Where a point at p with velocity v and acceleration a is after t.
inline double ReachAt(double p, double v, double a, double t) {
    return p + v * t + a * (t * t) / 2;
}

inline double SideOffset(double from, double to) {
    if (to > from) return 0.5;
    if (to < from) return -0.5;
    return 0;
}

/// What the meeting time needs of a body: its cell, position, velocity and acceleration.
struct Motion {
    int32_t X, Y;
    double px, py, VX, VY, AX, AY;
};

// One axis of the box test: A's span from its centre to its facing side at the horizon, B's span
// likewise; the axis passes when the spans overlap or touch.
template <class Tests>
bool SpansMeet(const Tests& tests, double pA, double vA, double aA, double pB, double vB, double aB,
               double side, double H) {
    const double endA = ReachAt(pA + side, vA, aA, H);
    const double loA = std::min(pA, endA);
    const double hiA = std::max(pA, endA);
    const double endB = ReachAt(pB - side, vB, aB, H);
    const double loB = std::min(pB, endB);
    const double hiB = std::max(pB, endB);
    return tests.AtLeastZero((loA - hiB) * (loB - hiA));
}

// Bodies in different cells along an axis that end the horizon a cell or more apart there are
// parting (or merely resting side by side), not in contact.
template <class Tests>
bool PartsAlong(const Tests& tests, int32_t cellA, int32_t cellB, double pA, double vA, double aA,
                double pB, double vB, double aB, double H) {
    if (cellA == cellB) return false;
    return tests.AtLeastOne(std::fabs(ReachAt(pA, vA, aA, H) - ReachAt(pB, vB, aB, H)));
}

/// When the boxes of a and b first meet within the horizon H, or -1.
template <class Tests>
double MeetingTime(const Tests& tests, const Motion& a, const Motion& b, double H) {
    const double xA = a.px, yA = a.py, xB = b.px, yB = b.py;
    const double hx = SideOffset(xA, xB);
    const double hy = SideOffset(yA, yB);

    if (!SpansMeet(tests, xA, a.VX, a.AX, xB, b.VX, b.AX, hx, H)) return -1;
    if (!SpansMeet(tests, yA, a.VY, a.AY, yB, b.VY, b.AY, hy, H)) return -1;

    double t = 0;
    if (!(tests.WithinOne(xA - xB) && tests.WithinOne(yA - yB))) {
        double tx = -1;
        double ty = -1;
        if (tests.OneOrMore(xA - xB))
            tx = QuadraticRootOf((xA - xB) + 2 * hx, a.VX - b.VX, (a.AX - b.AX) / 2);
        if (tests.OneOrMore(yA - yB))
            ty = QuadraticRootOf((yA - yB) + 2 * hy, a.VY - b.VY, (a.AY - b.AY) / 2);
        t = ty >= 0 && tx >= ty ? ty : tx >= 0 ? tx : ty;
    }
    // A contact now, whether the boxes already touch or their facing sides meet this instant, is
    // only one if the pair does not part within the horizon (a negative zero is a zero too).
    if (t == 0 && (PartsAlong(tests, a.X, b.X, xA, a.VX, a.AX, xB, b.VX, b.AX, H) ||
                   PartsAlong(tests, a.Y, b.Y, yA, a.VY, a.AY, yB, b.VY, b.AY, H)))
        return -1;
    return t;
}

// One-dimensional elastic collision. A pair whose masses do not sum to a positive total has no
// centre-of-mass frame; it simply shares the mean velocity.
inline void Exchange(double& ua, double& ub, double ma, double mb) {
    const double sum = ma + mb;
    double na;
    double nb;
    if (sum > 0) {
        na = ((ma - mb) * ua + 2 * mb * ub) / sum;
        nb = ((mb - ma) * ub + 2 * ma * ua) / sum;
    } else {
        na = (ua + ub) / 2;
        nb = na;
    }
    ua = na;
    ub = nb;
}

/// The velocities and what decides the exchange of one body of a touching pair.
struct Velocity {
    int32_t X, Y;
    double Mass;
    double& VX;
    double& VY;
};

// The axis the bodies meet on follows from their cells: one column means they meet vertically,
// one row horizontally, a diagonal or shared cell both ways.
inline void ExchangeByCells(const Velocity& a, const Velocity& b) {
    if (a.X == b.X) Exchange(a.VY, b.VY, a.Mass, b.Mass);
    if (a.Y == b.Y) Exchange(a.VX, b.VX, a.Mass, b.Mass);
    if (a.X != b.X && a.Y != b.Y) {
        Exchange(a.VY, b.VY, a.Mass, b.Mass);
        Exchange(a.VX, b.VX, a.Mass, b.Mass);
    }
}

// Boxes of side 1 centred at pa and pb touch or overlap along the axis. Far-apart bodies (beyond
// the rounding's range) give a large negative product, which rounding hands back unchanged.
template <class Tests>
bool BoxesTouch(const Tests& tests, double pa, double pb) {
    const double leftA = pa - 0.5;
    const double rightA = pa + 0.5;
    const double leftB = pb - 0.5;
    const double rightB = pb + 0.5;
    return !tests.BelowZero((leftA - rightB) * (leftB - rightA));
}

// Strictly less than one cell apart along the axis.
template <class Tests>
bool SameBand(const Tests& tests, double pm, double pn) {
    return tests.AboveZero(((pm - 0.5) - pn - 0.5) * ((pn - 0.5) - pm - 0.5));
}

}  // namespace orvane::potential_detail
