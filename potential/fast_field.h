// SPDX-License-Identifier: GPL-3.0-or-later
// The fast potential field's working state for a whole step: the bodies as arrays, each body's
// cluster by index, and the scratch of the pair searches. Its operations give the plain ones'
// results to the last bit (see the notes in each source).
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "bodies.h"
#include "contact_math.h"
#include "core/progress.h"
#include "fields/workers.h"
#include "vector_kernels.h"
#include "vectors.h"

namespace orvane::potential_detail {

/// Two bodies by position in the list, the earlier first.
struct BodyPair {
    uint32_t a, b;
};

/// What of the bodies a sub-step changes, kept to recognise a later sub-step that ends alike.
struct BodiesState {
    std::vector<int32_t> cells;
    std::vector<double> motion;
};

/// A body's cluster when it has none.
constexpr int32_t kNoCluster = -1;

class FastField {
public:
    /// Takes the bodies and G; the field holds no clusters afterwards.
    void Load(const std::vector<CObj>& bodies, double G);
    /// Writes cells, offsets, velocities and accelerations back (the rest never changes).
    void Store(std::vector<CObj>& bodies) const;
    uint32_t Count() const { return n_; }
    /// The bodies' cells, offsets, velocities and accelerations; the rest never changes in a step.
    void Save(BodiesState& state) const;
    /// Whether they are as saved, bit for bit (a NaN equals itself, -0 differs from 0).
    bool Same(const BodiesState& state) const;

    /// Each body's cluster as the list gives it (the first cluster holding it).
    void TakeClusters(const std::vector<CObj>& bodies, const CComplexObjList& clusters);
    /// The clusters of the last ResolveCollisions as the plain one builds them, summaries included,
    /// their members pointing into bodies (the same bodies this field holds, stored back).
    void GiveClusters(std::vector<CObj>& bodies, CComplexObjList& clusters) const;
    void ClearClusters();

    /// Where the long loops of a sub-step look for a request to give the step up (null: nowhere).
    /// Given up, they throw StepCancelled and leave the field to be loaded afresh.
    void WatchFor(const StepProgress* progress) { progress_ = progress; }

    void Accelerations(Workers& workers);
    /// How the last Accelerations took the pair forces' shares.
    Shares LastShares() const { return shares_; }
    /// The half-cell time of the rules; a body whose last root sets it sets subSteps too.
    double HalfCellTime(double h, int32_t& subSteps);
    /// The first meeting time of a pair within H (-1: none), the pairs shared among the workers.
    double FirstCollisionTime(double H, bool outsideClusters, Workers& workers);
    void ResolveCollisions(double dt);
    void Advance(double dt);

    // The bodies' cells and offsets, for the cell pass.
    int32_t* X() { return X_.data(); }
    int32_t* Y() { return Y_.data(); }
    double* SX() { return SX_.data(); }
    double* SY() { return SY_.data(); }

private:
    // Whether the step is to be given up; asked every so often in loops whose length grows with
    // the bodies (or their pairs), so that even a sub-step of a hundred thousand bodies gives up
    // within milliseconds.
    bool GiveUpAsked() const { return progress_ && progress_->Preempted(); }
    void ThrowIfGiveUpAsked() const {
        if (GiveUpAsked()) throw StepCancelled();
    }

    // Calls visit(a, b) for every pair that may meet within the horizon (with touchingOnly: whose
    // boxes may touch now), in the plain order (i, then j) or, without plainOrder, in any order,
    // until visit returns false.
    template <class Visit>
    void ForEachCandidate(double horizon, bool touchingOnly, bool plainOrder, Visit visit);
    // What the candidates of a horizon are looked for with, once PrepareCandidates has set it up:
    // the grid, every pair of the bounds (not on the grid), or every pair.
    enum class Search { kGrid, kBounded, kEveryPair };
    Search PrepareCandidates(double horizon, bool touchingOnly);
    // The candidates of the rows [begin, end) as ForEachCandidate finds them, with `later` as
    // scratch; false when visit ended the search. Rows of one search may be visited on several
    // threads at once, each with scratch of its own.
    template <class Visit>
    bool CandidatesOfRows(Search search, bool plainOrder, uint32_t begin, uint32_t end,
                          std::vector<uint32_t>& later, Visit visit) const;
    // Positions X + SX and Y + SY of every body.
    void UpdatePositions();
    // Whether every position lies in the zone where, with the masses and G in theirs, the pair
    // forces' shares may be divided through the reciprocal (fast_field.cpp).
    bool PositionsInZone() const;
    // Each body's reach within the horizon (0 with touchingOnly), and whether the pair searches may
    // leave out the pairs too far apart to matter: every value finite and every position within
    // the range the bounds hold at.
    bool PrepareReaches(double horizon, bool touchingOnly);
    bool Near(uint32_t i, uint32_t j) const;
    // A grid of square cells at least as wide as the widest reach bound, so that the candidates of
    // a body lie in its own cell and the eight around it; and those of body i that come later than
    // it, into later_, ascending with plainOrder.
    void BuildGrid();
    void LaterNeighbours(uint32_t i, bool plainOrder, std::vector<uint32_t>& later) const;
    Motion MotionOf(uint32_t k) const {
        return {X_[k], Y_[k], px_[k], py_[k], VX_[k], VY_[k], AX_[k], AY_[k]};
    }
    uint32_t NewCluster();
    void Contact(uint32_t a, uint32_t b, double dt);
    void AlignClusters();
    void AlignGroup(std::vector<uint32_t>& group, const std::vector<int32_t>& cell,
                    std::vector<double>& S, std::vector<double>& V, std::vector<double>& A);

    BoundTests tests_;
    const StepProgress* progress_ = nullptr;

    uint32_t n_ = 0;
    // The bodies, padded to the vector width: cells, offsets, motion, masses, G times the masses,
    // and 1/|mass| rounded.
    std::vector<int32_t> X_, Y_;
    std::vector<double> SX_, SY_, VX_, VY_, AX_, AY_, mass_, absMass_, gMass_, inverse_;
    bool allExact_ = true;      // every body's 1/|mass| is exact
    bool massesInZone_ = true;  // G and every mass lie in the reciprocal division's zone
    Shares shares_ = Shares::kDivide;
    // Scratch: positions, reaches, each body's four half-cell roots.
    std::vector<double> px_, py_, reachX_, reachY_, roots_;
    double maxReach_ = 0;
    // The grid: its size, each body's cell, the bodies by cell and where each cell begins; the
    // candidates of a body, and of each chunk of rows a search shares among threads.
    uint32_t gridColumns_ = 0, gridRows_ = 0;
    std::vector<uint32_t> cellOf_, byCell_, cellStart_, later_;
    std::vector<std::vector<uint32_t>> chunkLater_;
    std::vector<double> chunkBest_;
    // The pair that last gave a meeting time of zero ({0, 0}: none); a search tries it first.
    BodyPair lastZero_ = {0, 0};

    // Clusters: each body's, and each cluster's members in order (a merged-away cluster is left
    // empty); slots are reused from sub-step to sub-step.
    std::vector<int32_t> clusterOf_;
    std::vector<std::vector<uint32_t>> members_;
    uint32_t clusterCount_ = 0;
    std::vector<uint8_t> columnSeen_, rowSeen_;
    std::vector<uint32_t> columnGroup_, rowGroup_;

    // What the last ResolveCollisions began with, and the pairs it examined, so that the clusters
    // can be rebuilt with their summaries when they are handed back.
    struct BodyStart {
        int32_t X, Y;
        double SX, SY, VX, VY, AX, AY;
    };
    std::vector<BodyStart> contactStart_;
    std::vector<BodyPair> contactPairs_;
    double contactDt_ = 0;
};

/// Up to this many bodies every pair is looked at; beyond it a grid finds the candidates.
constexpr uint32_t kGridBodies = 24;
/// The grid's pair searches look for a request to give up once per this many bodies.
constexpr uint32_t kGiveUpRows = 1024;
/// A search shared among threads takes chunks of about this many bodies' rows.
constexpr int64_t kSearchChunkBodies = 256;
/// The margin the pair bounds keep over every rounding at the positions they hold at.
constexpr double kMargin = 1e-3;

inline bool FastField::Near(uint32_t i, uint32_t j) const {
    return std::fabs(px_[j] - px_[i]) <= 1 + reachX_[i] + reachX_[j] + kMargin &&
           std::fabs(py_[j] - py_[i]) <= 1 + reachY_[i] + reachY_[j] + kMargin;
}

inline FastField::Search FastField::PrepareCandidates(double horizon, bool touchingOnly) {
    if (!PrepareReaches(horizon, touchingOnly)) return Search::kEveryPair;
    if (n_ <= kGridBodies) return Search::kBounded;
    BuildGrid();
    return Search::kGrid;
}

template <class Visit>
bool FastField::CandidatesOfRows(Search search, bool plainOrder, uint32_t begin, uint32_t end,
                                 std::vector<uint32_t>& later, Visit visit) const {
    const uint32_t n = n_;
    for (uint32_t i = begin; i < end; ++i) {
        if (search == Search::kGrid) {
            if (i == begin || i % kGiveUpRows == 0) ThrowIfGiveUpAsked();
            LaterNeighbours(i, plainOrder, later);
            for (uint32_t j : later)
                if (!visit(i, j)) return false;
            continue;
        }
        ThrowIfGiveUpAsked();
        for (uint32_t j = i + 1; j < n; ++j)
            if ((search == Search::kEveryPair || Near(i, j)) && !visit(i, j)) return false;
    }
    return true;
}

template <class Visit>
void FastField::ForEachCandidate(double horizon, bool touchingOnly, bool plainOrder, Visit visit) {
    CandidatesOfRows(PrepareCandidates(horizon, touchingOnly), plainOrder, 0, n_, later_, visit);
}

/// Phase 1 of the plain contacts over the given pairs only (ascending, and a superset of the pairs
/// whose boxes touch), on bodies and into clusters.
void FormClusters(std::vector<CObj>& bodies, const std::vector<BodyPair>& pairs, double dt,
                  CComplexObjList& clusters);

}  // namespace orvane::potential_detail
