// SPDX-License-Identifier: GPL-3.0-or-later
// The fast field's collision response. Only pairs whose boxes may touch now can change anything in
// phase 1, and positions do not change there, so the candidates are found once and handled in the
// plain order (i, then j), with each body's cluster kept in an array instead of being searched for.
// The plain clusters recompute their summaries at every new member; nothing in the motion reads
// them, so they are left out here and made only when the clusters are handed back.
//
// Phase 2's column and row groups are clusters in the plain way too, but only their velocity and
// acceleration are read, after their last member joined, and nothing moves while a group grows:
// their sums are taken once, over the members in order, when they are read.
#include "fast_field.h"

namespace orvane::potential_detail {

namespace {

// Contact "now": the pair still touches at the end of the sub-step after the exchange.
constexpr double kContactNow = 1e-20;

}  // namespace

uint32_t FastField::NewCluster() {
    if (members_.size() <= clusterCount_) members_.emplace_back();
    members_[clusterCount_].clear();
    return clusterCount_++;
}

void FastField::ResolveCollisions(double dt) {
    contactStart_.resize(n_);
    for (uint32_t k = 0; k < n_; ++k)
        contactStart_[k] = {X_[k], Y_[k], SX_[k], SY_[k], VX_[k], VY_[k], AX_[k], AY_[k]};

    contactPairs_.clear();
    contactDt_ = dt;
    ForEachCandidate(dt, true, true, [&](uint32_t a, uint32_t b) {
        contactPairs_.push_back({a, b});
        Contact(a, b, dt);
        return true;
    });
    AlignClusters();
    UpdatePositions();
}

void FastField::Contact(uint32_t a, uint32_t b, double dt) {
    const int32_t ca = clusterOf_[a];
    const int32_t cb = clusterOf_[b];
    if (ca == cb && ca != kNoCluster) return;
    if (!BoxesTouch(tests_, px_[a], px_[b])) return;
    if (!BoxesTouch(tests_, py_[a], py_[b])) return;

    ExchangeByCells({X_[a], Y_[a], mass_[a], VX_[a], VY_[a]},
                    {X_[b], Y_[b], mass_[b], VX_[b], VY_[b]});

    const double t = MeetingTime(tests_, MotionOf(a), MotionOf(b), dt);
    if (!(t >= 0 && t < kContactNow)) return;
    if (ca == kNoCluster && cb == kNoCluster) {
        const uint32_t c = NewCluster();
        members_[c].push_back(a);
        members_[c].push_back(b);
        clusterOf_[a] = clusterOf_[b] = static_cast<int32_t>(c);
    } else if (ca == kNoCluster) {
        members_[static_cast<uint32_t>(cb)].push_back(a);
        clusterOf_[a] = cb;
    } else if (cb == kNoCluster) {
        members_[static_cast<uint32_t>(ca)].push_back(b);
        clusterOf_[b] = ca;
    } else {
        // The plain merge moves b's cluster over last member first and disposes of it.
        std::vector<uint32_t>& into = members_[static_cast<uint32_t>(ca)];
        std::vector<uint32_t>& from = members_[static_cast<uint32_t>(cb)];
        for (size_t pos = from.size(); pos-- > 0;) {
            into.push_back(from[pos]);
            clusterOf_[from[pos]] = ca;
        }
        from.clear();
    }
}

// One band on one axis (the column band vertically, the row band horizontally): its members take
// the band's mean velocity and acceleration, and a later member less than a cell from an earlier
// one takes the earlier one's offset.
void FastField::AlignGroup(std::vector<uint32_t>& group, const std::vector<int32_t>& cell,
                           std::vector<double>& S, std::vector<double>& V, std::vector<double>& A) {
    double M = 0, P = 0, F = 0;
    for (uint32_t m : group) {
        M += mass_[m];
        P += mass_[m] * V[m];
        F += mass_[m] * A[m];
    }
    const double v = M == 0 ? 0 : P / M;
    const double a = F / (M > 0 ? M : 1);
    const std::vector<uint32_t>& g = group;
    for (size_t p = 0; p < g.size(); ++p) {
        A[g[p]] = a;
        V[g[p]] = v;
        for (size_t q = p + 1; q < g.size(); ++q)
            if (tests_.BelowOne((cell[g[p]] + S[g[p]]) - (cell[g[q]] + S[g[q]]))) S[g[q]] = S[g[p]];
    }
    group.clear();
}

// Phase 2: every body of a cluster takes the motion of the members in its column band (vertically)
// and its row band (horizontally); the seen test comes before the band test, both only read.
void FastField::AlignClusters() {
    for (uint32_t c = 0; c < clusterCount_; ++c) {
        const std::vector<uint32_t>& members = members_[c];
        for (size_t k = 0; k < members.size(); ++k) {
            const uint32_t m = members[k];
            if (!columnSeen_[m]) {
                columnSeen_[m] = 1;
                columnGroup_.push_back(m);
            }
            if (!rowSeen_[m]) {
                rowSeen_[m] = 1;
                rowGroup_.push_back(m);
            }
            const double column = X_[m] + SX_[m];
            const double row = Y_[m] + SY_[m];
            for (size_t l = k + 1; l < members.size(); ++l) {
                const uint32_t nb = members[l];
                if (!columnSeen_[nb] && SameBand(tests_, column, X_[nb] + SX_[nb])) {
                    columnGroup_.push_back(nb);
                    columnSeen_[nb] = 1;
                }
                if (!rowSeen_[nb] && SameBand(tests_, row, Y_[nb] + SY_[nb])) {
                    rowGroup_.push_back(nb);
                    rowSeen_[nb] = 1;
                }
            }
            AlignGroup(columnGroup_, Y_, SY_, VY_, AY_);
            AlignGroup(rowGroup_, X_, SX_, VX_, AX_);
            // A cluster of a sprayed board can hold every body, and its members meet in pairs.
            ThrowIfGiveUpAsked();
        }
        for (uint32_t m : members) columnSeen_[m] = rowSeen_[m] = 0;
    }
}

}  // namespace orvane::potential_detail
