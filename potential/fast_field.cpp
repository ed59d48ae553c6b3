// SPDX-License-Identifier: GPL-3.0-or-later
// The fast field's arrays: loading and storing the bodies, the clusters handed over and back, the
// positions, and the grid that finds the pairs that may meet.
//
// A pair can only have a meeting time when the spans its two boxes sweep within the horizon
// overlap on both axes; a body's span lies within half a cell plus its reach |v| H + |a| H^2 / 2
// of its centre. Pairs farther apart than that (with a margin far above the rounding error at the
// positions allowed) give -1 in the plain search too, and boxes farther apart than a cell plus the
// margin do not touch, so only the candidates are examined.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "fast_field.h"

namespace orvane::potential_detail {

namespace {

// Positions the pair searches trust their bounds at.
constexpr double kMaxCoordinate = 1e6;

// Whether multiplying by 1/|m| gives the same as dividing by |m| for every dividend.
bool HasExactInverse(double absMass) {
    int exponent = 0;
    if (!(absMass > 0) || !std::isfinite(absMass) || std::frexp(absMass, &exponent) != 0.5)
        return false;
    const double inverse = 1 / absMass;
    return std::isfinite(inverse) && std::frexp(inverse, &exponent) == 0.5;
}

// The zone of the reciprocal division (potential/reciprocal_division-inl.h), which needs m and
// 1/m normal, the dividend x zero or 2^-969 <= |x|, and 2^-1022 <= |x/m| < 2^1023. Its inputs here
// are every |mass| and |G| zero or within [2^-60, 2^60], and every coordinate zero or within
// [2^-100, 2^21]. Every bound below is a power of two and every operation rounds monotonically, so
// the bounds of the exact values hold for the rounded ones:
// - dx = x_j - x_i: coordinates of size 2^-100 or more are multiples of 2^-152, so dx is 0 or
//   2^-152 <= |dx| <= 2^22; so is dy.
// - r2 = dx^2 + dy^2 <= 2^45. P = 1 below the soft core (r2 < 0.9999), else r2 sqrt(r2), within
//   [0.9998, 2^67.5]: 2^-1 <= P <= 2^68.
// - |G m_i| within [2^-120, 2^120] or 0; |G m_i m_j| within [2^-180, 2^180] or 0; |F| within
//   [2^-248, 2^181] or 0.
// - The dividends fx = dx F, fy = dy F: 0 or within [2^-400, 2^203], far inside [2^-969, 2^1023).
// - The quotients over |m| in [2^-60, 2^60]: within [2^-460, 2^263], normal. A zero mass makes
//   every force of its body 0, and its own sums are discarded (Accelerations).
constexpr double kLeastScale = 0x1p-60, kMostScale = 0x1p60;
constexpr double kLeastCoordinate = 0x1p-100, kMostCoordinate = 0x1p21;

// Whether x is 0 or of a size within [least, most]; a NaN is not.
bool ZeroOrWithin(double x, double least, double most) {
    const double size = std::fabs(x);
    return (size == 0) | ((size >= least) & (size <= most));
}

// Upper bound of how far a body gets along one axis within the horizon.
double Reach(double v, double a, double H) {
    return (std::fabs(v) * H + std::fabs(a) * H * H / 2) * (1 + 1e-12);
}

}  // namespace

void FastField::Load(const std::vector<CObj>& bodies, double G) {
    n_ = static_cast<uint32_t>(bodies.size());
    const uint32_t padded = (n_ + kBlock - 1) / kBlock * kBlock;
    X_.assign(padded, 0);
    Y_.assign(padded, 0);
    for (std::vector<double>* v : {&SX_, &SY_, &VX_, &VY_, &AX_, &AY_, &mass_, &absMass_, &gMass_,
                                   &px_, &py_, &reachX_, &reachY_})
        v->assign(padded, 0.0);
    inverse_.assign(padded, 1.0);
    allExact_ = true;
    massesInZone_ = ZeroOrWithin(G, kLeastScale, kMostScale);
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
        inverse_[k] = 1 / absMass_[k];
        allExact_ = allExact_ && HasExactInverse(absMass_[k]);
        massesInZone_ = massesInZone_ && ZeroOrWithin(b.Mass, kLeastScale, kMostScale);
    }
    UpdatePositions();
    lastZero_ = {0, 0};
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

// Velocities first: in a repeat they are what differs last.
void FastField::Save(BodiesState& state) const {
    state.cells.clear();
    state.motion.clear();
    for (const std::vector<int32_t>* v : {&X_, &Y_})
        state.cells.insert(state.cells.end(), v->begin(), v->begin() + n_);
    for (const std::vector<double>* v : {&VX_, &VY_, &SX_, &SY_, &AX_, &AY_})
        state.motion.insert(state.motion.end(), v->begin(), v->begin() + n_);
}

bool FastField::Same(const BodiesState& state) const {
    if (state.motion.size() != 6 * size_t{n_}) return false;
    const double* saved = state.motion.data();
    for (const std::vector<double>* v : {&VX_, &VY_, &SX_, &SY_, &AX_, &AY_}) {
        if (std::memcmp(v->data(), saved, n_ * sizeof(double)) != 0) return false;
        saved += n_;
    }
    return std::memcmp(X_.data(), state.cells.data(), n_ * sizeof(int32_t)) == 0 &&
           std::memcmp(Y_.data(), state.cells.data() + n_, n_ * sizeof(int32_t)) == 0;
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
        const BodyStart& k0 = contactStart_[k];
        b.X = k0.X;
        b.Y = k0.Y;
        b.SX = k0.SX;
        b.SY = k0.SY;
        b.VX = k0.VX;
        b.VY = k0.VY;
        b.AX = k0.AX;
        b.AY = k0.AY;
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

bool FastField::PositionsInZone() const {
    for (uint32_t k = 0; k < n_; ++k)
        if (!ZeroOrWithin(px_[k], kLeastCoordinate, kMostCoordinate) ||
            !ZeroOrWithin(py_[k], kLeastCoordinate, kMostCoordinate))
            return false;
    return true;
}

bool FastField::PrepareReaches(double horizon, bool touchingOnly) {
    // Each test is written so that a NaN fails it; & instead of && keeps the loop free of branches.
    bool bounded = std::isfinite(horizon) && horizon >= 0;
    double maxReach = 0;
    for (uint32_t k = 0; k < n_; ++k) {
        bounded &= (std::fabs(px_[k]) <= kMaxCoordinate) & (std::fabs(py_[k]) <= kMaxCoordinate) &
                   std::isfinite(VX_[k]) & std::isfinite(VY_[k]) & std::isfinite(AX_[k]) &
                   std::isfinite(AY_[k]);
        reachX_[k] = touchingOnly ? 0 : Reach(VX_[k], AX_[k], horizon);
        reachY_[k] = touchingOnly ? 0 : Reach(VY_[k], AY_[k], horizon);
        maxReach = std::max({maxReach, reachX_[k], reachY_[k]});
    }
    maxReach_ = maxReach;
    return bounded;
}

void FastField::BuildGrid() {
    const uint32_t n = n_;
    const double* px = px_.data();
    const double* py = py_.data();
    double minX = px[0], maxX = px[0], minY = py[0], maxY = py[0];
    for (uint32_t k = 1; k < n; ++k) {
        minX = std::min(minX, px[k]);
        maxX = std::max(maxX, px[k]);
        minY = std::min(minY, py[k]);
        maxY = std::max(maxY, py[k]);
    }
    // Wider than any candidate's distance by far more than the rounding of the cell index, and
    // widened further when the bodies are spread so thinly that the grid would outgrow them.
    double side = (1 + 2 * maxReach_ + kMargin) * (1 + 1e-4);
    const double mostCells = 4.0 * n + 16;
    const double area = (maxX - minX + side) * (maxY - minY + side);
    if (area > mostCells * side * side) side = std::sqrt(area / mostCells) * (1 + 1e-4);
    gridColumns_ = static_cast<uint32_t>((maxX - minX) / side) + 1;
    gridRows_ = static_cast<uint32_t>((maxY - minY) / side) + 1;
    const uint32_t cells = gridColumns_ * gridRows_;
    cellOf_.resize(n);
    cellStart_.assign(cells + 1, 0);
    for (uint32_t k = 0; k < n; ++k) {
        const auto column =
            std::min(gridColumns_ - 1, static_cast<uint32_t>((px[k] - minX) / side));
        const auto row = std::min(gridRows_ - 1, static_cast<uint32_t>((py[k] - minY) / side));
        cellOf_[k] = row * gridColumns_ + column;
        ++cellStart_[cellOf_[k] + 1];
    }
    for (uint32_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
    byCell_.resize(n);
    // later_ serves as each cell's fill count here.
    later_.assign(cells, 0);
    for (uint32_t k = 0; k < n; ++k) byCell_[cellStart_[cellOf_[k]] + later_[cellOf_[k]]++] = k;
}

void FastField::LaterNeighbours(uint32_t i, bool plainOrder, std::vector<uint32_t>& later) const {
    later.clear();
    const uint32_t column = cellOf_[i] % gridColumns_;
    const uint32_t row = cellOf_[i] / gridColumns_;
    const uint32_t c0 = column > 0 ? column - 1 : 0, c1 = std::min(gridColumns_ - 1, column + 1);
    const uint32_t r0 = row > 0 ? row - 1 : 0, r1 = std::min(gridRows_ - 1, row + 1);
    for (uint32_t r = r0; r <= r1; ++r) {
        for (uint32_t c = c0; c <= c1; ++c) {
            const uint32_t cell = r * gridColumns_ + c;
            for (uint32_t p = cellStart_[cell]; p < cellStart_[cell + 1]; ++p) {
                const uint32_t j = byCell_[p];
                if (j > i && Near(i, j)) later.push_back(j);
            }
        }
    }
    if (plainOrder) std::sort(later.begin(), later.end());
}

}  // namespace orvane::potential_detail
