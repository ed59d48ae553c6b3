// SPDX-License-Identifier: GPL-3.0-or-later
// The fast field's vectorised kernels; each call runs the code of the instruction-set target
// chosen as fields/kernel_level.h says, and every target gives the same bits.
#pragma once

#include <cstdint>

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

/// The pairs of the block of kBlock bodies from i0 with the later bodies [jBegin, jEnd); with
/// multiply, every body's share is its force times its exact 1/|mass|.
void BlockAgainstLater(const ForceArrays& a, bool multiply, uint32_t i0, uint32_t jBegin,
                       uint32_t jEnd);
/// Every body's four half-cell roots (left, right, up, down), four doubles a body into roots.
void AllRoots(const double* vx, const double* vy, const double* ax, const double* ay, uint32_t n,
              double h, double* roots);

}  // namespace orvane::potential_detail
