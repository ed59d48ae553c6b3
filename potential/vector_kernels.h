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
    const double* inverse;  // 1/|mass|, rounded
    double* ax;
    double* ay;
};

/// How a body's share of a pair force, the force over |mass|, is computed; each way gives the
/// quotient to the last bit where its caller allows it.
enum class Shares : uint8_t {
    kDivide,
    /// Times 1/|mass|: every mass is a power of two, whose reciprocal is exact.
    kMultiply,
    /// Through 1/|mass| rounded and two fused multiply-adds (reciprocal_division-inl.h): every
    /// dividend and quotient lies within that method's bounds. Targets without fused
    /// multiply-adds divide.
    kReciprocal,
};

/// The pairs within the block of count (at most kBlock) bodies from i0.
void BlockOwnPairs(const ForceArrays& a, Shares shares, uint32_t i0, uint32_t count);
/// The pairs of the block of kBlock bodies from i0 with the later bodies [jBegin, jEnd).
void BlockAgainstLater(const ForceArrays& a, Shares shares, uint32_t i0, uint32_t jBegin,
                       uint32_t jEnd);
/// Every body's four half-cell roots (left, right, up, down), four doubles a body into roots.
void AllRoots(const double* vx, const double* vy, const double* ax, const double* ay, uint32_t n,
              double h, double* roots);

}  // namespace orvane::potential_detail
