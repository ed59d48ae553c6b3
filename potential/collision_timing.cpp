// Collision timing: roots of the constant-acceleration law, the meeting time of two one-cell boxes,
// the half-cell time that sizes a sub-step, and the first contact over all pairs.
#include <algorithm>
#include <cmath>

#include "potential_field.h"
#include "rounding.h"

namespace orvane {

namespace {

using potential_detail::Rounded;

constexpr double kNearlyLinear = 1e-20;
// A second root this close to zero is the contact that is just ending, not the next one.
constexpr double kSecondRootFloor = 1e-15;

constexpr double kMinSubSteps = 100'000;
constexpr double kMaxSubSteps = 10'000'000;

// Where a point at p with velocity v and acceleration a is after t.
double Reach(double p, double v, double a, double t) { return p + v * t + a * (t * t) / 2; }

double SideOffset(double from, double to) {
    if (to > from) return 0.5;
    if (to < from) return -0.5;
    return 0;
}

// One axis of the box test: A's span from its centre to its facing side at the horizon, B's span
// likewise; the axis passes when the spans overlap or touch.
bool SpansMeet(double pA, double vA, double aA, double pB, double vB, double aB, double side,
               double H) {
    const double endA = Reach(pA + side, vA, aA, H);
    const double loA = std::min(pA, endA);
    const double hiA = std::max(pA, endA);
    const double endB = Reach(pB - side, vB, aB, H);
    const double loB = std::min(pB, endB);
    const double hiB = std::max(pB, endB);
    return Rounded((loA - hiB) * (loB - hiA)) >= 0;
}

// Bodies in different cells along an axis that end the horizon a cell or more apart there are
// parting (or merely resting side by side), not in contact.
bool PartsAlong(int32_t cellA, int32_t cellB, double pA, double vA, double aA, double pB,
                double vB, double aB, double H) {
    if (cellA == cellB) return false;
    return Rounded(std::fabs(Reach(pA, vA, aA, H) - Reach(pB, vB, aB, H))) >= 1;
}

// Rounds half to even on a value already clamped to the sub-step range.
double RoundHalfEven(double v) {
    const double below = std::floor(v);
    const double rest = v - below;
    if (rest > 0.5) return below + 1;
    if (rest < 0.5) return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

// The sub-step count that resolves a body's acceleration over the time c4.
int32_t SubStepsFor(const CObj& b, double c4) {
    double v = std::max(std::fabs(b.AX), std::fabs(b.AY)) * 1'000'000 * c4;
    // A NaN acceleration says nothing about how finely to step; it takes the cheapest budget.
    if (!(v > kMinSubSteps)) v = kMinSubSteps;
    if (v > kMaxSubSteps) v = kMaxSubSteps;
    return static_cast<int32_t>(RoundHalfEven(v));
}

bool Improves(double candidate, double best) {
    return candidate > 0 && (best < 0 || candidate < best);
}

}  // namespace

double CovGravityTrue::QuadraticRoot(double a0, double a1, double a2) {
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

double CovGravityTrue::PairCollisionTime(const CObj& a, const CObj& b, double H) {
    const double xA = a.X + a.SX;
    const double yA = a.Y + a.SY;
    const double xB = b.X + b.SX;
    const double yB = b.Y + b.SY;
    const double hx = SideOffset(xA, xB);
    const double hy = SideOffset(yA, yB);

    if (!SpansMeet(xA, a.VX, a.AX, xB, b.VX, b.AX, hx, H)) return -1;
    if (!SpansMeet(yA, a.VY, a.AY, yB, b.VY, b.AY, hy, H)) return -1;

    const double dX = Rounded(xA - xB);
    const double dY = Rounded(yA - yB);
    double t = 0;
    if (!(std::fabs(dX) <= 1 && std::fabs(dY) <= 1)) {
        double tx = -1;
        double ty = -1;
        if (std::fabs(dX) >= 1)
            tx = QuadraticRoot((xA - xB) + 2 * hx, a.VX - b.VX, (a.AX - b.AX) / 2);
        if (std::fabs(dY) >= 1)
            ty = QuadraticRoot((yA - yB) + 2 * hy, a.VY - b.VY, (a.AY - b.AY) / 2);
        t = ty >= 0 && tx >= ty ? ty : tx >= 0 ? tx : ty;
    }
    // A contact now, whether the boxes already touch or their facing sides meet this instant, is
    // only one if the pair does not part within the horizon (a negative zero is a zero too).
    if (t == 0 && (PartsAlong(a.X, b.X, xA, a.VX, a.AX, xB, b.VX, b.AX, H) ||
                   PartsAlong(a.Y, b.Y, yA, a.VY, a.AY, yB, b.VY, b.AY, H)))
        return -1;
    return t;
}

double CovGravityTrue::HalfCellTime(double h) {
    double best = -1;
    if (!Bodies) return best;
    for (const CObj& b : *Bodies) {
        const double c1 = QuadraticRoot(-h, b.VX, b.AX / 2);
        if (Improves(c1, best)) best = c1;
        const double c2 = QuadraticRoot(h, b.VX, b.AX / 2);
        if (Improves(c2, best)) best = c2;
        const double c3 = QuadraticRoot(-h, b.VY, b.AY / 2);
        if (Improves(c3, best)) best = c3;
        const double c4 = QuadraticRoot(h, b.VY, b.AY / 2);
        if (Improves(c4, best)) {
            best = c4;
            SubSteps = SubStepsFor(b, c4);
        }
    }
    return best;
}

double CovGravityTrue::FirstCollisionTime(double H) const {
    double best = -1;
    if (!Bodies) return best;
    const std::vector<CObj>& bodies = *Bodies;
    const size_t n = bodies.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            const double t = PairCollisionTime(bodies[i], bodies[j], H);
            // Written to pass over a NaN as well as a time outside [0, H].
            if (!(t >= 0 && t <= H)) continue;
            if (best < 0 || t < best) best = t;
            if (best == 0) return 0;
        }
    }
    return best;
}

double CovGravityTrue::FirstCollisionTimeOutsideClusters(double H) const {
    double best = -1;
    if (!Bodies) return best;
    const std::vector<CObj>& bodies = *Bodies;
    const size_t n = bodies.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        const CComplexObj* ci = Clusters.FindCluster(&bodies[i]);
        for (size_t j = i + 1; j < n; ++j) {
            const CComplexObj* cj = Clusters.FindCluster(&bodies[j]);
            // A cluster moves as one block; its own members never collide with each other.
            if (ci != nullptr && ci == cj) continue;
            const double t = PairCollisionTime(bodies[i], bodies[j], H);
            if (!(t >= 0 && t <= H)) continue;
            if (best < 0 || t < best) best = t;
            if (best == 0) return 0;
        }
    }
    return best;
}

}  // namespace orvane
