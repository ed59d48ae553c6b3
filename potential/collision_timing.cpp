// SPDX-License-Identifier: GPL-3.0-or-later
// Collision timing as the rules are written: roots of the constant-acceleration law, the meeting
// time of two one-cell boxes, the half-cell time that sizes a sub-step, and the first contact over
// all pairs, one pair at a time.
#include "contact_math.h"
#include "potential_internal.h"

namespace orvane::potential_detail {

namespace {

Motion MotionOf(const CObj& b) {
    return {b.X, b.Y, b.X + b.SX, b.Y + b.SY, b.VX, b.VY, b.AX, b.AY};
}

}  // namespace

double QuadraticRoot(double a0, double a1, double a2) { return QuadraticRootOf(a0, a1, a2); }

double PairCollisionTime(const CObj& a, const CObj& b, double H) {
    return MeetingTime(RoundedTests{}, MotionOf(a), MotionOf(b), H);
}

double HalfCellTime(CovGravityTrue& f, double h) {
    double best = -1;
    if (!f.Bodies) return best;
    for (const CObj& b : *f.Bodies) {
        const double c1 = QuadraticRoot(-h, b.VX, b.AX / 2);
        if (Improves(c1, best)) best = c1;
        const double c2 = QuadraticRoot(h, b.VX, b.AX / 2);
        if (Improves(c2, best)) best = c2;
        const double c3 = QuadraticRoot(-h, b.VY, b.AY / 2);
        if (Improves(c3, best)) best = c3;
        const double c4 = QuadraticRoot(h, b.VY, b.AY / 2);
        if (Improves(c4, best)) {
            best = c4;
            f.SubSteps = SubStepsFor(b.AX, b.AY, c4);
        }
    }
    return best;
}

double FirstCollisionTime(const CovGravityTrue& f, double H) {
    double best = -1;
    if (!f.Bodies) return best;
    const std::vector<CObj>& bodies = *f.Bodies;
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

double FirstCollisionTimeOutsideClusters(const CovGravityTrue& f, double H) {
    double best = -1;
    if (!f.Bodies) return best;
    const std::vector<CObj>& bodies = *f.Bodies;
    const size_t n = bodies.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        const CComplexObj* ci = f.Clusters.FindCluster(&bodies[i]);
        for (size_t j = i + 1; j < n; ++j) {
            const CComplexObj* cj = f.Clusters.FindCluster(&bodies[j]);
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

}  // namespace orvane::potential_detail
