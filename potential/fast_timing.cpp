// The fast field's timing: the half-cell time and the first contact over the pairs that may meet.
// The search's result is the minimum time over the pairs, 0 as soon as one pair gives 0, which
// does not depend on the order the pairs are visited in.
#include "fast_field.h"

namespace orvane::potential_detail {

double FastField::HalfCellTime(double h, int32_t& subSteps) const {
    double best = -1;
    for (uint32_t k = 0; k < n_; ++k) {
        const double c1 = QuadraticRootOf(-h, VX_[k], AX_[k] / 2);
        if (Improves(c1, best)) best = c1;
        const double c2 = QuadraticRootOf(h, VX_[k], AX_[k] / 2);
        if (Improves(c2, best)) best = c2;
        const double c3 = QuadraticRootOf(-h, VY_[k], AY_[k] / 2);
        if (Improves(c3, best)) best = c3;
        const double c4 = QuadraticRootOf(h, VY_[k], AY_[k] / 2);
        if (Improves(c4, best)) {
            best = c4;
            subSteps = SubStepsFor(AX_[k], AY_[k], c4);
        }
    }
    return best;
}

double FastField::FirstCollisionTime(double H, bool outsideClusters) {
    if (n_ < 2) return -1;
    FindCandidates(H, false, false);
    double best = -1;
    for (const BodyPair& p : candidates_) {
        // A cluster moves as one block; its own members never collide with each other.
        if (outsideClusters && clusterOf_[p.a] != kNoCluster && clusterOf_[p.a] == clusterOf_[p.b])
            continue;
        const double t = MeetingTime(tests_, MotionOf(p.a), MotionOf(p.b), H);
        // Written to pass over a NaN as well as a time outside [0, H].
        if (!(t >= 0 && t <= H)) continue;
        if (best < 0 || t < best) best = t;
        if (best == 0) return 0;
    }
    return best;
}

}  // namespace orvane::potential_detail
