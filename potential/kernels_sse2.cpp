// SPDX-License-Identifier: GPL-3.0-or-later
// The fast field's vectorised kernels compiled for SSE2, the level every x86-64 processor has (the
// flags are set for this file alone in the build), and the choice among the levels.
#include "fields/kernel_level.h"
#include "vector_kernels.h"

namespace orvane::potential_detail {

ORVANE_VECTOR_KERNELS(Sse2)

const VectorKernels& ChosenVectorKernels() {
    static const VectorKernels& kernels =
        AtChosenLevel(VectorKernelsSse2(), VectorKernelsAvx2(), VectorKernelsAvx2());
    return kernels;
}

}  // namespace orvane::potential_detail
