// SPDX-License-Identifier: GPL-3.0-or-later
// The fast field's vectorised kernels (see vector_kernels.h), written once and compiled by
// Highway's foreach_target.h for every instruction-set target of the processor family; each
// exported call runs the chosen target's copy (fields/kernel_level.h). The pair loop is written
// with Highway's portable vectors, the roots with the compiler's vector extensions, which every
// target compiles alike. The loops are the plain operations lane by lane, but for the shares a
// caller lets divide through reciprocals (reciprocal_division-inl.h), whose quotients are the plain
// ones; see potential_fast.cpp and fast_timing.cpp for why their results are the plain ones to the
// last bit, at every vector width.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "potential/vector_kernels.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep
#include <hwy/highway.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "fields/kernel_level.h"
#include "potential/contact_math.h"
#include "potential/reciprocal_division-inl.h"
#include "potential/rounding.h"
#include "potential/vector_kernels.h"
#include "potential/vectors.h"

HWY_BEFORE_NAMESPACE();
namespace orvane::potential_detail {
namespace HWY_NAMESPACE {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

// The pair loop's vectors: at most four doubles (wider ones gain nothing, the divisions' throughput
// being the same), two on the targets whose width is known only at run time, which is the least
// they have. A block of kBlock bodies is kVectors vectors.
#if HWY_HAVE_SCALABLE
using D = hn::FixedTag<double, 2>;
#else
using D = hn::CappedTag<double, 4>;
#endif
using V = hn::Vec<D>;
constexpr uint32_t kLanes = static_cast<uint32_t>(hn::MaxLanes(D()));
constexpr uint32_t kVectors = kBlock / kLanes;
static_assert(kBlock % kLanes == 0);

constexpr uint32_t kChunk = 32;

// A body's share of a force, with the divisor's size m and its rounded reciprocal.
template <Shares kShares>
HWY_INLINE V Share(V f, V m, V inverse) {
    if constexpr (kShares == Shares::kMultiply)
        return hn::Mul(f, inverse);
    else if constexpr (kShares == Shares::kReciprocal)
        return DivideByReciprocal(f, m, inverse);
    else
        return hn::Div(f, m);
}

// The force of one later body j on one vector of the block's bodies, along both axes, as the plain
// AttractPair computes it.
HWY_INLINE void PairForce(const ForceArrays& a, uint32_t j, V x, V y, V gMass, V& fx, V& fy) {
    const D d;
    const V dx = hn::Sub(hn::Set(d, a.px[j]), x);
    const V dy = hn::Sub(hn::Set(d, a.py[j]), y);
    const V r2 = hn::Add(hn::Mul(dx, dx), hn::Mul(dy, dy));
    // The root is taken in every lane and then left out inside the soft core, which keeps the
    // loop free of branches.
    const V P = hn::IfThenElse(hn::Lt(r2, hn::Set(d, kSoftCoreR2)), hn::Set(d, 1.0),
                               hn::Mul(r2, hn::Sqrt(r2)));
    const V F = hn::Div(hn::Mul(gMass, hn::Set(d, a.mass[j])), P);
    fx = hn::Mul(dx, F);
    fy = hn::Mul(dy, F);
}

// One later body j against one vector of the block's bodies: the lanes' shares are added to their
// sums, body j's are stored (its lane l's in shareX[l]).
template <Shares kShares>
HWY_INLINE void PairShares(const ForceArrays& a, uint32_t j, V& x, V& y, V& absMass, V& gMass,
                           V& inverse, V& sx, V& sy, double* shareX, double* shareY) {
    const D d;
    V fx, fy;
    PairForce(a, j, x, y, gMass, fx, fy);
    const V massJ = hn::Set(d, a.absMass[j]);
    const V inverseJ = hn::Set(d, a.inverse[j]);
    sx = hn::Add(sx, Share<kShares>(fx, absMass, inverse));
    sy = hn::Add(sy, Share<kShares>(fy, absMass, inverse));
    hn::Store(Share<kShares>(fx, massJ, inverseJ), d, shareX);
    hn::Store(Share<kShares>(fy, massJ, inverseJ), d, shareY);
}

// The pairs within the block of count bodies from i0. Each body j of the block is taken against
// the vectors that hold the bodies before it, their shares kept in tables; then the bodies take
// them in the plain order of the pairs (i, then j), which is each body's order of partners.
template <Shares kShares>
HWY_INLINE void OwnPairs(const ForceArrays& a, uint32_t i0, uint32_t count) {
    const D d;
    // toI[j][i]: the share of the pair (i, j) for body i; toJ[j][i]: for body j.
    alignas(64) double toIx[kBlock][kBlock], toIy[kBlock][kBlock], toJx[kBlock][kBlock],
        toJy[kBlock][kBlock];
    for (uint32_t j = 1; j < count; ++j) {
        const V massJ = hn::Set(d, a.absMass[i0 + j]);
        const V inverseJ = hn::Set(d, a.inverse[i0 + j]);
        for (uint32_t l = 0; l < j; l += kLanes) {
            const uint32_t i = i0 + l;
            const V absMass = hn::LoadU(d, a.absMass + i), inverse = hn::LoadU(d, a.inverse + i);
            V fx, fy;
            PairForce(a, i0 + j, hn::LoadU(d, a.px + i), hn::LoadU(d, a.py + i),
                      hn::LoadU(d, a.gMass + i), fx, fy);
            hn::Store(Share<kShares>(fx, absMass, inverse), d, toIx[j] + l);
            hn::Store(Share<kShares>(fy, absMass, inverse), d, toIy[j] + l);
            hn::Store(Share<kShares>(fx, massJ, inverseJ), d, toJx[j] + l);
            hn::Store(Share<kShares>(fy, massJ, inverseJ), d, toJy[j] + l);
        }
    }
    double* ax = a.ax + i0;
    double* ay = a.ay + i0;
    for (uint32_t i = 0; i < count; ++i) {
        for (uint32_t j = i + 1; j < count; ++j) {
            ax[i] = ax[i] + toIx[j][i];
            ax[j] = ax[j] - toJx[j][i];
            ay[i] = ay[i] + toIy[j][i];
            ay[j] = ay[j] - toJy[j][i];
        }
    }
}

// Each later body of a chunk takes its block's shares one after the other, in the block's order.
// Kept apart from the pairs' shares, the long chain of subtractions does not hold back the next
// pairs' roots and divisions.
HWY_INLINE void TakeShares(const ForceArrays& a, uint32_t j0, uint32_t count,
                           const double (*tx)[kBlock], const double (*ty)[kBlock]) {
    for (uint32_t c = 0; c < count; ++c) {
        double ax = a.ax[j0 + c], ay = a.ay[j0 + c];
        for (uint32_t l = 0; l < kBlock; ++l) {
            ax = ax - tx[c][l];
            ay = ay - ty[c][l];
        }
        a.ax[j0 + c] = ax;
        a.ay[j0 + c] = ay;
    }
}

// The later bodies are taken a chunk at a time: first every pair's shares, then the later bodies
// take theirs. The lanes' sums start from the bodies' sums so far and are written back at the end.
template <Shares kShares>
HWY_INLINE void BlockLoop(const ForceArrays& a, uint32_t i0, uint32_t jBegin, uint32_t jEnd) {
    const D d;
    alignas(64) double tx[kChunk][kBlock], ty[kChunk][kBlock];
#if HWY_HAVE_SCALABLE
    // Vectors whose size is known only at run time make no arrays: one vector of the block at a
    // time goes through the chunk, its sums kept in the bodies' arrays between chunks.
    for (uint32_t j0 = jBegin; j0 < jEnd; j0 += kChunk) {
        const uint32_t count = std::min(kChunk, jEnd - j0);
        for (uint32_t v = 0; v < kVectors; ++v) {
            const uint32_t i = i0 + v * kLanes;
            V x = hn::LoadU(d, a.px + i), y = hn::LoadU(d, a.py + i);
            V absMass = hn::LoadU(d, a.absMass + i), gMass = hn::LoadU(d, a.gMass + i);
            V inverse = hn::LoadU(d, a.inverse + i);
            V sx = hn::LoadU(d, a.ax + i), sy = hn::LoadU(d, a.ay + i);
            for (uint32_t c = 0; c < count; ++c)
                PairShares<kShares>(a, j0 + c, x, y, absMass, gMass, inverse, sx, sy,
                                    tx[c] + v * kLanes, ty[c] + v * kLanes);
            hn::StoreU(sx, d, a.ax + i);
            hn::StoreU(sy, d, a.ay + i);
        }
        TakeShares(a, j0, count, tx, ty);
    }
#else
    // The block's own figures, held in registers across the later bodies.
    V x[kVectors], y[kVectors], am[kVectors], gm[kVectors], inverse[kVectors], sx[kVectors],
        sy[kVectors];
    for (uint32_t v = 0; v < kVectors; ++v) {
        const uint32_t i = i0 + v * kLanes;
        x[v] = hn::LoadU(d, a.px + i);
        y[v] = hn::LoadU(d, a.py + i);
        am[v] = hn::LoadU(d, a.absMass + i);
        gm[v] = hn::LoadU(d, a.gMass + i);
        inverse[v] = hn::LoadU(d, a.inverse + i);
        sx[v] = hn::LoadU(d, a.ax + i);
        sy[v] = hn::LoadU(d, a.ay + i);
    }
    for (uint32_t j0 = jBegin; j0 < jEnd; j0 += kChunk) {
        const uint32_t count = std::min(kChunk, jEnd - j0);
        for (uint32_t c = 0; c < count; ++c)
            for (uint32_t v = 0; v < kVectors; ++v)
                PairShares<kShares>(a, j0 + c, x[v], y[v], am[v], gm[v], inverse[v], sx[v], sy[v],
                                    tx[c] + v * kLanes, ty[c] + v * kLanes);
        TakeShares(a, j0, count, tx, ty);
    }
    for (uint32_t v = 0; v < kVectors; ++v) {
        hn::StoreU(sx[v], d, a.ax + i0 + v * kLanes);
        hn::StoreU(sy[v], d, a.ay + i0 + v * kLanes);
    }
#endif
}

// Calls run with the way of taking shares this target uses for `shares`.
template <class Run>
HWY_INLINE void WithShares(Shares shares, const Run& run) {
    if (shares == Shares::kMultiply) {
        run(std::integral_constant<Shares, Shares::kMultiply>());
        return;
    }
    if constexpr (kFusedMultiplyAdd) {
        if (shares == Shares::kReciprocal) {
            run(std::integral_constant<Shares, Shares::kReciprocal>());
            return;
        }
    }
    run(std::integral_constant<Shares, Shares::kDivide>());
}

void BlockOwnPairs(const ForceArrays& a, Shares shares, uint32_t i0, uint32_t count) {
    WithShares(shares, [&](auto way) { OwnPairs<decltype(way)::value>(a, i0, count); });
}

void BlockAgainstLater(const ForceArrays& a, Shares shares, uint32_t i0, uint32_t jBegin,
                       uint32_t jEnd) {
    WithShares(shares, [&](auto way) { BlockLoop<decltype(way)::value>(a, i0, jBegin, jEnd); });
}

// QuadraticRootOf lane by lane, every branch computed and the one the scalar code takes chosen.
void AllRoots(const double* vx, const double* vy, const double* ax, const double* ay, uint32_t n,
              double h, double* roots) {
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
        const Four chosen = (r1Negative & r2Negative)               ? none
                            : r1Negative                            ? r2
                            : r2Negative                            ? r1
                            : ((r2 < r1) & (r2 > kSecondRootFloor)) ? r2
                                                                    : r1;
        const auto noRoot = (D < zero) | ((a2 == zero) & (a1 == zero)) |
                            (~quadratic & (a1 == zero));
        const Four c = noRoot ? none : chosen;
        __builtin_memcpy(roots + kFourLanes * k, &c, sizeof c);
    }
}

}  // namespace
}  // namespace HWY_NAMESPACE
}  // namespace orvane::potential_detail
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace orvane::potential_detail {

HWY_EXPORT(BlockOwnPairs);
HWY_EXPORT(BlockAgainstLater);
HWY_EXPORT(AllRoots);

void BlockOwnPairs(const ForceArrays& a, Shares shares, uint32_t i0, uint32_t count) {
    UseKernelCap();
    HWY_DYNAMIC_DISPATCH(BlockOwnPairs)(a, shares, i0, count);
}

void BlockAgainstLater(const ForceArrays& a, Shares shares, uint32_t i0, uint32_t jBegin,
                       uint32_t jEnd) {
    UseKernelCap();
    HWY_DYNAMIC_DISPATCH(BlockAgainstLater)(a, shares, i0, jBegin, jEnd);
}

void AllRoots(const double* vx, const double* vy, const double* ax, const double* ay, uint32_t n,
              double h, double* roots) {
    UseKernelCap();
    HWY_DYNAMIC_DISPATCH(AllRoots)(vx, vy, ax, ay, n, h, roots);
}

}  // namespace orvane::potential_detail
#endif  // HWY_ONCE
