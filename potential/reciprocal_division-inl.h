// SPDX-License-Identifier: GPL-3.0-or-later
// Division by a divisor known in advance, through its rounded reciprocal and two fused
// multiply-adds, for the kernels compiled once per instruction-set target (included after
// hwy/highway.h, as Highway's per-target headers are).
//
// With y = RN(1/m), q0 = RN(x y), s = q0 m - x (exact: one rounding in the fused operation, and
// the true value is representable) and q = RN(q0 - s y), q equals RN(x / m) bit for bit
// (Markstein's theorem, machine-checked in ACL2's rtl library; Brisebarre, Muller and Raina, IEEE
// Transactions on Computers 53(8), 2004), provided that m and 1/m are normal, x is 0 or normal
// with |x| >= 2^-969, and 2^-1022 <= |x / m| < 2^1023. Outside those bounds it fails: an overflow
// gives a NaN, subnormals differ. For m > 0 a zero keeps its sign: x = -0 gives q0 = -0, s = +0 and
// q = -0 + -0 = -0. The caller keeps every operand inside the bounds.
#if defined(ORVANE_POTENTIAL_RECIPROCAL_DIVISION_INL_H_) == defined(HWY_TARGET_TOGGLE)
#ifdef ORVANE_POTENTIAL_RECIPROCAL_DIVISION_INL_H_
#undef ORVANE_POTENTIAL_RECIPROCAL_DIVISION_INL_H_
#else
#define ORVANE_POTENTIAL_RECIPROCAL_DIVISION_INL_H_
#endif

#include <hwy/highway.h>

#include <type_traits>

HWY_BEFORE_NAMESPACE();
namespace orvane::potential_detail {
namespace HWY_NAMESPACE {

// Whether this target's multiply-adds round once. Highway emulates them with a product and a sum,
// rounded twice, on the x86 targets before AVX2 and on the scalar ones; there the method would be
// wrong, and the kernels divide.
#if HWY_TARGET == HWY_SCALAR || HWY_TARGET == HWY_EMU128
inline constexpr bool kFusedMultiplyAdd = false;
#elif HWY_ARCH_X86
inline constexpr bool kFusedMultiplyAdd = HWY_TARGET <= HWY_AVX2;
#elif HWY_ARCH_ARM_A64
inline constexpr bool kFusedMultiplyAdd = true;
#else
inline constexpr bool kFusedMultiplyAdd = false;
#endif

/// RN(x / m) from the reciprocal y = RN(1/m), lane by lane, inside the bounds above; only where
/// kFusedMultiplyAdd holds.
template <class V>
HWY_INLINE V DivideByReciprocal(V x, V m, V y) {
    static_assert(kFusedMultiplyAdd || std::is_void_v<V>,
                  "the method needs multiply-adds that round once");
    const V q0 = hwy::HWY_NAMESPACE::Mul(x, y);
    const V s = hwy::HWY_NAMESPACE::MulSub(q0, m, x);
    return hwy::HWY_NAMESPACE::NegMulAdd(s, y, q0);
}

}  // namespace HWY_NAMESPACE
}  // namespace orvane::potential_detail
HWY_AFTER_NAMESPACE();

#endif  // ORVANE_POTENTIAL_RECIPROCAL_DIVISION_INL_H_
