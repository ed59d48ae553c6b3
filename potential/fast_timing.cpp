// SPDX-License-Identifier: GPL-3.0-or-later
// The fast field's timing: the half-cell time from every body's four roots (found four at a time,
// leaving the cell to the left, to the right, up and down), and the first contact over the pairs
// that may meet.
// The search's result is the minimum time over the pairs, 0 as soon as one pair gives 0, which
// does not depend on the order the pairs are visited in, nor on how the rows are shared among
// threads.
#include <atomic>

#include "fast_field.h"
#include "vector_kernels.h"

namespace orvane::potential_detail {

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

double FastField::FirstCollisionTime(double H, bool outsideClusters, Workers& workers) {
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
    const Search search = PrepareCandidates(H, false);
    // Each chunk of rows keeps its own least time; once any chunk finds a zero, the others stop.
    // Which zero pair is remembered may then depend on the threads, but only the next search's
    // first try does, never its result.
    const int32_t chunks = workers.Threads() < 2 ? 1
                                                 : ChunksOf(n_, kSearchChunkBodies,
                                                            workers.Threads() * kItemsPerThread);
    chunkLater_.resize(static_cast<size_t>(chunks));
    chunkBest_.assign(static_cast<size_t>(chunks), -1);
    std::atomic<bool> zero{false};
    auto searchRows = [&](int32_t c) {
        double best = -1;
        const auto begin = static_cast<uint32_t>(PartStart(c, chunks, static_cast<int32_t>(n_)));
        const auto end = static_cast<uint32_t>(PartStart(c + 1, chunks, static_cast<int32_t>(n_)));
        CandidatesOfRows(search, false, begin, end, chunkLater_[static_cast<size_t>(c)],
                         [&](uint32_t a, uint32_t b) {
                             // A cluster moves as one block; its own members never collide with
                             // each other.
                             if (outsideClusters && sameCluster(a, b)) return true;
                             const double t = MeetingTime(tests_, MotionOf(a), MotionOf(b), H);
                             // Written to pass over a NaN as well as a time outside [0, H].
                             if (!(t >= 0 && t <= H)) return !zero.load(std::memory_order_relaxed);
                             if (best < 0 || t < best) best = t;
                             if (best != 0) return !zero.load(std::memory_order_relaxed);
                             if (!zero.exchange(true, std::memory_order_relaxed))
                                 lastZero_ = {a, b};
                             return false;
                         });
        chunkBest_[static_cast<size_t>(c)] = best;
    };
    workers.ForEach(chunks, searchRows);
    double best = -1;
    for (const double t : chunkBest_)
        if (t >= 0 && (best < 0 || t < best)) best = t;
    // Any zero found ends the search as +0.
    return best == 0 ? 0 : best;
}

}  // namespace orvane::potential_detail
