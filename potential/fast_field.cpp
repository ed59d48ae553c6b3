// The fast field's arrays: loading and storing the bodies, the clusters handed over and back, the
// positions, and the search for pairs that may meet.
//
// A pair can only have a meeting time when the spans its two boxes sweep within the horizon
// overlap on both axes; a body's span lies within half a cell plus its reach |v| H + |a| H^2 / 2
// of its centre. Pairs farther apart than that (with a margin far above the rounding error at the
// positions allowed) give -1 in the plain search too, and boxes farther apart than a cell plus the
// margin do not touch, so only the candidates are examined.
#include <algorithm>
#include <cmath>

#include "fast_field.h"

namespace orvane::potential_detail {

namespace {

// The arrays are padded for the vectorised loops.
constexpr uint32_t kPadding = 4;
// Positions the pair searches trust their bounds at.
constexpr double kMaxCoordinate = 1e6;

// 1/|m| when multiplying by it gives the same as dividing by |m| for every dividend, else 0.
double ExactInverse(double absMass) {
    int exponent = 0;
    if (!(absMass > 0) || !std::isfinite(absMass) || std::frexp(absMass, &exponent) != 0.5) return 0;
    const double inverse = 1 / absMass;
    return std::isfinite(inverse) && std::frexp(inverse, &exponent) == 0.5 ? inverse : 0;
}

// Upper bound of how far a body gets along one axis within the horizon.
double Reach(double v, double a, double H) {
    return (std::fabs(v) * H + std::fabs(a) * H * H / 2) * (1 + 1e-12);
}

}  // namespace

void FastField::Load(const std::vector<CObj>& bodies, double G) {
    n_ = static_cast<uint32_t>(bodies.size());
    G_ = G;
    const uint32_t padded = (n_ + kPadding - 1) / kPadding * kPadding;
    X_.assign(padded, 0);
    Y_.assign(padded, 0);
    for (std::vector<double>* v : {&SX_, &SY_, &VX_, &VY_, &AX_, &AY_, &mass_, &absMass_, &gMass_,
                                   &px_, &py_, &reachX_, &reachY_})
        v->assign(padded, 0.0);
    exactInverse_.assign(padded, 1.0);
    for (uint32_t k = 0; k < n_; ++k) {
        const CObj& b = bodies[k];
        X_[k] = b.X;
        Y_[k] = b.Y;
        SX_[k] = b.SX;
        SY_[k] = b.SY;
        VX_[k] = b.VX;
        VY_[k] = b.VY;
        AX_[k] = b.AX;
        AY_[k] = b.AY;
        mass_[k] = b.Mass;
        absMass_[k] = std::fabs(b.Mass);
        gMass_[k] = G * b.Mass;
        exactInverse_[k] = ExactInverse(absMass_[k]);
    }
    order_.clear();
    UpdatePositions();
    clusterOf_.assign(n_, kNoCluster);
    columnSeen_.assign(n_, 0);
    rowSeen_.assign(n_, 0);
    clusterCount_ = 0;
    contactPairs_.clear();
}

void FastField::Store(std::vector<CObj>& bodies) const {
    for (uint32_t k = 0; k < n_; ++k) {
        CObj& b = bodies[k];
        b.X = X_[k];
        b.Y = Y_[k];
        b.SX = SX_[k];
        b.SY = SY_[k];
        b.VX = VX_[k];
        b.VY = VY_[k];
        b.AX = AX_[k];
        b.AY = AY_[k];
    }
}

void FastField::ClearClusters() {
    for (uint32_t c = 0; c < clusterCount_; ++c)
        for (uint32_t m : members_[c]) clusterOf_[m] = kNoCluster;
    clusterCount_ = 0;
    contactPairs_.clear();
}

void FastField::TakeClusters(const std::vector<CObj>& bodies, const CComplexObjList& clusters) {
    ClearClusters();
    for (const auto& cluster : clusters.Items) {
        if (members_.size() <= clusterCount_) members_.emplace_back();
        std::vector<uint32_t>& members = members_[clusterCount_];
        members.clear();
        for (const CObj* m : cluster->Members) {
            const auto k = static_cast<uint32_t>(m - bodies.data());
            members.push_back(k);
            if (clusterOf_[k] == kNoCluster) clusterOf_[k] = static_cast<int32_t>(clusterCount_);
        }
        ++clusterCount_;
    }
}

void FastField::GiveClusters(std::vector<CObj>& bodies, CComplexObjList& clusters) const {
    clusters.FreeAll();
    if (contactPairs_.empty()) return;
    // The bodies as the contacts found them; phase 1 is run again on them in the plain way, which
    // forms the same clusters and leaves each with the summary of its last new member.
    std::vector<CObj> start = bodies;
    for (uint32_t k = 0; k < n_; ++k) {
        CObj& b = start[k];
        b.X = startCells_[k];
        b.Y = startCells_[n_ + k];
        b.SX = startMotion_[k];
        b.SY = startMotion_[n_ + k];
        b.VX = startMotion_[2 * n_ + k];
        b.VY = startMotion_[3 * n_ + k];
        b.AX = startMotion_[4 * n_ + k];
        b.AY = startMotion_[5 * n_ + k];
    }
    FormClusters(start, contactPairs_, contactDt_, clusters);
    for (auto& cluster : clusters.Items)
        for (CObj*& m : cluster->Members) m = &bodies[static_cast<size_t>(m - start.data())];
}

void FastField::UpdatePositions() {
    for (uint32_t k = 0; k < n_; ++k) {
        px_[k] = X_[k] + SX_[k];
        py_[k] = Y_[k] + SY_[k];
    }
}

bool FastField::PrepareReaches(double horizon, bool touchingOnly) {
    // Each test is written so that a NaN fails it; & instead of && keeps the loop free of branches.
    bool bounded = std::isfinite(horizon) && horizon >= 0;
    double maxReachX = 0;
    for (uint32_t k = 0; k < n_; ++k) {
        bounded &= (std::fabs(px_[k]) <= kMaxCoordinate) & (std::fabs(py_[k]) <= kMaxCoordinate) &
                   std::isfinite(VX_[k]) & std::isfinite(VY_[k]) & std::isfinite(AX_[k]) &
                   std::isfinite(AY_[k]);
        reachX_[k] = touchingOnly ? 0 : Reach(VX_[k], AX_[k], horizon);
        reachY_[k] = touchingOnly ? 0 : Reach(VY_[k], AY_[k], horizon);
        maxReachX = std::max(maxReachX, reachX_[k]);
    }
    maxReachX_ = maxReachX;
    return bounded;
}

void FastField::SweepCandidates(bool planOrder) {
    const uint32_t n = n_;
    const double* px = px_.data();
    const double* rx = reachX_.data();
    candidates_.clear();
    // Bodies by column position. The order of the last search is nearly right again, since bodies
    // move little between sub-steps, so an insertion sort from it costs about one pass.
    if (order_.size() != n) {
        order_.resize(n);
        for (uint32_t k = 0; k < n; ++k) order_[k] = k;
    }
    for (uint32_t a = 1; a < n; ++a) {
        const uint32_t k = order_[a];
        uint32_t b = a;
        for (; b > 0 && px[order_[b - 1]] > px[k]; --b) order_[b] = order_[b - 1];
        order_[b] = k;
    }
    for (uint32_t a = 0; a < n; ++a) {
        const uint32_t i = order_[a];
        const double limit = px[i] + 1 + rx[i] + maxReachX_ + kMargin;
        for (uint32_t b = a + 1; b < n && px[order_[b]] <= limit; ++b) {
            const uint32_t j = order_[b];
            if (Near(i, j)) candidates_.push_back(i < j ? BodyPair{i, j} : BodyPair{j, i});
        }
    }
    if (planOrder)
        std::sort(candidates_.begin(), candidates_.end(), [](const BodyPair& p, const BodyPair& q) {
            return p.a != q.a ? p.a < q.a : p.b < q.b;
        });
}

}  // namespace orvane::potential_detail
