// The fast field's timing: the half-cell time, a body's four roots at once, and the first contact
// over the pairs that may meet.
// The search's result is the minimum time over the pairs, 0 as soon as one pair gives 0, which
// does not depend on the order the pairs are visited in.
#include "fast_field.h"
#include "vectors.h"

namespace orvane::potential_detail {

namespace {

// Every body's four roots side by side (leaving its cell to the left, to the right, up and down):
// QuadraticRootOf lane by lane, every branch computed and the one the scalar code takes chosen.
ORVANE_WIDEST_VECTORS void AllRoots(const double* vx, const double* vy, const double* ax,
                                    const double* ay, uint32_t n, double h, double* roots) {
    const Four none = {-1, -1, -1, -1};
    const Four zero = {0, 0, 0, 0};
    const Four a0 = {-h, h, -h, h};
    for (uint32_t k = 0; k < n; ++k) {
        const Four a1 = {vx[k], vx[k], vy[k], vy[k]};
        const Four a2 = {ax[k] / 2, ax[k] / 2, ay[k] / 2, ay[k] / 2};
        const Four D = a1 * a1 - 4 * a2 * a0;
        Four root;
        for (unsigned l = 0; l < kFourLanes; ++l) root[l] = std::sqrt(D[l]);
        const auto quadratic = (a2 < zero ? -a2 : a2) >= kNearlyLinear;
        // The linear root is wanted only where the acceleration is all but zero.
        Four linear = none;
        if ((quadratic[0] & quadratic[1] & quadratic[2] & quadratic[3]) == 0) linear = -a0 / a1;
        const Four r1 = quadratic ? (root - a1) / (2 * a2) : linear;
        const Four r2 = quadratic ? (-a1 - root) / (2 * a2) : linear;
        const auto r1Negative = r1 < zero;
        const auto r2Negative = r2 < zero;
        const Four chosen = (r1Negative & r2Negative) ? none
                            : r1Negative              ? r2
                            : r2Negative              ? r1
                            : ((r2 < r1) & (r2 > kSecondRootFloor)) ? r2 : r1;
        const auto noRoot = (D < zero) | ((a2 == zero) & (a1 == zero)) | (~quadratic & (a1 == zero));
        const Four c = noRoot ? none : chosen;
        __builtin_memcpy(roots + kFourLanes * k, &c, sizeof c);
    }
}

}  // namespace

double FastField::HalfCellTime(double h, int32_t& subSteps) {
    roots_.resize(kFourLanes * static_cast<size_t>(n_));
    AllRoots(VX_.data(), VY_.data(), AX_.data(), AY_.data(), n_, h, roots_.data());
    double best = -1;
    for (uint32_t k = 0; k < n_; ++k) {
        const double* c = roots_.data() + kFourLanes * k;
        if (Improves(c[0], best)) best = c[0];
        if (Improves(c[1], best)) best = c[1];
        if (Improves(c[2], best)) best = c[2];
        if (Improves(c[3], best)) {
            best = c[3];
            subSteps = SubStepsFor(AX_[k], AY_[k], c[3]);
        }
    }
    return best;
}

double FastField::FirstCollisionTime(double H, bool outsideClusters) {
    if (n_ < 2) return -1;
    auto sameCluster = [&](uint32_t a, uint32_t b) {
        return clusterOf_[a] != kNoCluster && clusterOf_[a] == clusterOf_[b];
    };
    // A contact that lasts gives zero for the same pair sub-step after sub-step, and one zero
    // decides the search.
    const BodyPair z = lastZero_;
    if (z.a < z.b && z.b < n_ && !(outsideClusters && sameCluster(z.a, z.b))) {
        const double t = MeetingTime(tests_, MotionOf(z.a), MotionOf(z.b), H);
        if (t >= 0 && t <= H && t == 0) return 0;
    }
    double best = -1;
    ForEachCandidate(H, false, false, [&](uint32_t a, uint32_t b) {
        // A cluster moves as one block; its own members never collide with each other.
        if (outsideClusters && sameCluster(a, b)) return true;
        const double t = MeetingTime(tests_, MotionOf(a), MotionOf(b), H);
        // Written to pass over a NaN as well as a time outside [0, H].
        if (!(t >= 0 && t <= H)) return true;
        if (best < 0 || t < best) best = t;
        if (best != 0) return true;
        lastZero_ = {a, b};
        return false;
    });
    // Any zero found ends the search as +0.
    return best == 0 ? 0 : best;
}

}  // namespace orvane::potential_detail
