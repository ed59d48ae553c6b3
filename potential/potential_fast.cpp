// SPDX-License-Identifier: GPL-3.0-or-later
// The fast field's vectorised loops: the accelerations and the move of every body, with the plain
// ones' results to the last bit.
//
// Accelerations: the plain loop adds each pair's share to the earlier body A and subtracts it from
// the later body B, pairs in order (i ascending, then j ascending), so body k receives its shares
// in the order of its partners, ascending, whichever side of the pair it is on. Here the pairs are
// taken eight earlier bodies (a block of rows, two vectors) at a time: first the pairs within the
// block, in the plain order, then every later body j against the eight at once. Each block's
// bodies keep their sums in the vectors' lanes, and body j takes the eight shares one after the
// other, so every body still receives its shares in partner order, and each pair's force is
// computed once, with the plain operations: G times the earlier body's mass times the later one's,
// over the cubed distance. Dividing by a mass whose size is a power of two gives the same double as
// multiplying by its reciprocal, which is exact then; when every mass's size is a power of two,
// the shares are those products. Otherwise, while every body, mass and G lies where the pair
// forces stay within the bounds of the reciprocal division (fast_field.cpp), the shares are
// divided through the rounded reciprocal.
#include <algorithm>
#include <atomic>
#include <cmath>

#include "fast_field.h"
#include "rounding.h"

namespace orvane::potential_detail {

namespace {

// From this many bodies on the pairs are shared among threads; below it handing work over costs
// more than it saves. They take bands of about a kBands-th of the bodies, but no fewer than
// kLeastBand and no more than kMostBand: a tile of the triangle is then some ten to a hundred
// microseconds of work.
constexpr uint32_t kThreadedBodies = 512;
constexpr uint32_t kBands = 48;
constexpr uint32_t kLeastBand = 32;
constexpr uint32_t kMostBand = 256;

// A request to give the step up, looked for once per block of rows. Once seen, the rest of the
// pairs is passed over; every tile still runs, finding it at once, so that the tiles after it
// are reached.
class GiveUp {
public:
    explicit GiveUp(const StepProgress* progress) : progress_(progress) {}
    bool Asked() {
        if (asked_.load(std::memory_order_relaxed)) return true;
        if (!progress_ || !progress_->Preempted()) return false;
        asked_.store(true, std::memory_order_relaxed);
        return true;
    }

private:
    const StepProgress* progress_;
    std::atomic<bool> asked_{false};
};

// The pairs of the blocks of rows from r0 (a multiple of kBlock) up to r1 with the bodies of the
// tile [t0, t1): a block's own pairs when the tile holds the block, then the block against the
// tile's later bodies. Blocks are taken in order, so a body of the tile receives its shares from
// the rows in order.
void RowsAgainstTile(const ForceArrays& a, Shares shares, GiveUp& giveUp, uint32_t n, uint32_t r0,
                     uint32_t r1, uint32_t t0, uint32_t t1) {
    for (uint32_t i0 = r0; i0 < std::min(r1, t1); i0 += kBlock) {
        if (giveUp.Asked()) return;
        if (i0 >= t0) BlockOwnPairs(a, shares, i0, std::min(n - i0, kBlock));
        // The last block, the only one with padding lanes, has no later bodies.
        const uint32_t jBegin = std::max(t0, i0 + kBlock);
        if (jBegin < t1) BlockAgainstLater(a, shares, i0, jBegin, t1);
    }
}

}  // namespace

// Shared among threads, the bodies are cut into bands of rows and the same tiles of columns. A body
// must receive the earlier rows' shares first and its own row's in column order, so a tile is
// taken only after the tile above it and the one left of it: the tiles are a wavefront, which the
// threads take as the tiles become free.
void FastField::Accelerations(Workers& workers) {
    UpdatePositions();
    const uint32_t n = n_;
    const ForceArrays a{px_.data(),    py_.data(),      mass_.data(), absMass_.data(),
                        gMass_.data(), inverse_.data(), AX_.data(),   AY_.data()};
    std::fill_n(a.ax, n, 0.0);
    std::fill_n(a.ay, n, 0.0);
    const Shares shares = allExact_                            ? Shares::kMultiply
                          : massesInZone_ && PositionsInZone() ? Shares::kReciprocal
                                                               : Shares::kDivide;
    shares_ = shares;
    GiveUp giveUp(progress_);
    if (n < kThreadedBodies || workers.Threads() < 2) {
        RowsAgainstTile(a, shares, giveUp, n, 0, n, 0, n);
    } else {
        const uint32_t band =
            std::clamp((n / kBands + kBlock - 1) / kBlock * kBlock, kLeastBand, kMostBand);
        const auto bands = static_cast<int32_t>((n + band - 1) / band);
        auto tile = [&](int32_t row, int32_t column) {
            const auto b = static_cast<uint32_t>(row), t = static_cast<uint32_t>(column);
            RowsAgainstTile(a, shares, giveUp, n, b * band, std::min(n, (b + 1) * band), t * band,
                            std::min(n, (t + 1) * band));
        };
        workers.Wavefront(bands, tile);
    }
    if (giveUp.Asked()) throw StepCancelled();
    for (uint32_t k = 0; k < n; ++k) {
        if (absMass_[k] == 0) {
            a.ax[k] = 0;
            a.ay[k] = 0;
        }
    }
}

void FastField::Advance(double dt) {
    const uint32_t n = n_;
    double* sx = SX_.data();
    double* sy = SY_.data();
    double* vx = VX_.data();
    double* vy = VY_.data();
    const double* ax = AX_.data();
    const double* ay = AY_.data();
    // The plain MoveBody: the offset moves with the velocity at the start of the interval.
    for (uint32_t k = 0; k < n; ++k) {
        sx[k] = (vx[k] * dt + sx[k]) + ax[k] * dt * dt / 2;
        vx[k] = ax[k] * dt + vx[k];
        sy[k] = (vy[k] * dt + sy[k]) + ay[k] * dt * dt / 2;
        vy[k] = ay[k] * dt + vy[k];
    }
}

}  // namespace orvane::potential_detail
