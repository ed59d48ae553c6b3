// SPDX-License-Identifier: GPL-3.0-or-later
// The fast field's vectorised kernels, shared by the translation units that compile them for each
// instruction-set level (kernels_*.cpp, each with its own compiler flags; the level is chosen as
// fields/kernel_level.h says). Everything here has internal linkage on purpose: each unit keeps its
// own copy, compiled for its own processor, and the linker never mixes them. The loops are the
// plain operations lane by lane; see potential_fast.cpp and fast_timing.cpp for why their results
// are the plain ones to the last bit.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "contact_math.h"
#include "rounding.h"
#include "vectors.h"

namespace orvane::potential_detail {

/// The bodies' arrays the accelerations read and write.
struct ForceArrays {
    const double* px;
    const double* py;
    const double* mass;
    const double* absMass;
    const double* gMass;
    const double* exactInverse;  // 1/|mass| where exact, else 0
    double* ax;
    double* ay;
};

/// The kernels of one instruction-set level; every level gives the same bits.
struct VectorKernels {
    /// The pairs of the block of kBlock bodies from i0 with the later bodies [jBegin, jEnd); with
    /// multiply, every body's share is its force times its exact 1/|mass|.
    void (*blockAgainstLater)(const ForceArrays& a, bool multiply, uint32_t i0, uint32_t jBegin,
                              uint32_t jEnd);
    /// Every body's four half-cell roots (left, right, up, down), four doubles a body into roots.
    void (*allRoots)(const double* vx, const double* vy, const double* ax, const double* ay,
                     uint32_t n, double h, double* roots);
};

const VectorKernels& VectorKernelsSse2();
const VectorKernels& VectorKernelsAvx2();
/// The kernels of the chosen level. Four-lane vectors gain nothing from AVX-512, so a processor
/// that has it runs the AVX2 kernels.
const VectorKernels& ChosenVectorKernels();

namespace {

// The lanes' sums start from the bodies' sums so far and are written back at the end. With
// kMultiply every body's mass has an exact reciprocal, which its shares are multiplied by.
template <bool kMultiply>
__attribute__((always_inline)) inline void BlockLoop(const ForceArrays& a, uint32_t i0,
                                                     uint32_t jBegin, uint32_t jEnd) {
    constexpr uint32_t kVectors = kBlock / kFourLanes;
    constexpr uint32_t kChunk = 32;
    const Four zero = {0, 0, 0, 0};
    const Four one = zero + 1;
    Four x[kVectors], y[kVectors], am[kVectors], gm[kVectors], inverse[kVectors], sx[kVectors],
        sy[kVectors];
    for (uint32_t v = 0; v < kVectors; ++v) {
        for (uint32_t l = 0; l < kFourLanes; ++l) {
            const uint32_t i = i0 + v * kFourLanes + l;
            x[v][l] = a.px[i];
            y[v][l] = a.py[i];
            am[v][l] = a.absMass[i];
            gm[v][l] = a.gMass[i];
            inverse[v][l] = a.exactInverse[i];
            sx[v][l] = a.ax[i];
            sy[v][l] = a.ay[i];
        }
    }
    // The later bodies are taken a chunk at a time: first every pair's shares, then each body
    // takes its block's shares one after the other. Kept apart, the long chain of subtractions
    // does not hold back the next pairs' roots and divisions.
    for (uint32_t j0 = jBegin; j0 < jEnd; j0 += kChunk) {
        const uint32_t count = std::min(kChunk, jEnd - j0);
        Four tx[kChunk][kVectors], ty[kChunk][kVectors];
        for (uint32_t c = 0; c < count; ++c) {
            const uint32_t j = j0 + c;
            for (uint32_t v = 0; v < kVectors; ++v) {
                const Four dx = a.px[j] - x[v];
                const Four dy = a.py[j] - y[v];
                const Four r2 = dx * dx + dy * dy;
                // The root is taken in every lane and then left out inside the soft core, which
                // keeps the loop free of branches.
                Four root;
                for (uint32_t l = 0; l < kFourLanes; ++l) root[l] = std::sqrt(r2[l]);
                const Four P = r2 < kSoftCoreR2 ? one : r2 * root;
                const Four F = gm[v] * a.mass[j] / P;
                const Four fx = dx * F;
                const Four fy = dy * F;
                if constexpr (kMultiply) {
                    sx[v] = sx[v] + fx * inverse[v];
                    sy[v] = sy[v] + fy * inverse[v];
                    tx[c][v] = fx * a.exactInverse[j];
                    ty[c][v] = fy * a.exactInverse[j];
                } else {
                    sx[v] = sx[v] + fx / am[v];
                    sy[v] = sy[v] + fy / am[v];
                    tx[c][v] = fx / a.absMass[j];
                    ty[c][v] = fy / a.absMass[j];
                }
            }
        }
        for (uint32_t c = 0; c < count; ++c) {
            double ax = a.ax[j0 + c], ay = a.ay[j0 + c];
            for (uint32_t v = 0; v < kVectors; ++v) {
                ax = (((ax - tx[c][v][0]) - tx[c][v][1]) - tx[c][v][2]) - tx[c][v][3];
                ay = (((ay - ty[c][v][0]) - ty[c][v][1]) - ty[c][v][2]) - ty[c][v][3];
            }
            a.ax[j0 + c] = ax;
            a.ay[j0 + c] = ay;
        }
    }
    for (uint32_t v = 0; v < kVectors; ++v) {
        for (uint32_t l = 0; l < kFourLanes; ++l) {
            a.ax[i0 + v * kFourLanes + l] = sx[v][l];
            a.ay[i0 + v * kFourLanes + l] = sy[v][l];
        }
    }
}

inline void BlockAgainstLater(const ForceArrays& a, bool multiply, uint32_t i0, uint32_t jBegin,
                              uint32_t jEnd) {
    if (multiply) BlockLoop<true>(a, i0, jBegin, jEnd);
    else BlockLoop<false>(a, i0, jBegin, jEnd);
}

// QuadraticRootOf lane by lane, every branch computed and the one the scalar code takes chosen.
inline void AllRoots(const double* vx, const double* vy, const double* ax, const double* ay,
                     uint32_t n, double h, double* roots) {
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

}  // namespace orvane::potential_detail

// The kernel table of one level, for the file compiled at that level.
#define ORVANE_VECTOR_KERNELS(Level)                                     \
    const VectorKernels& VectorKernels##Level() {                        \
        static const VectorKernels kernels{BlockAgainstLater, AllRoots}; \
        return kernels;                                                  \
    }
