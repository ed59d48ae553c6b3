// SPDX-License-Identifier: GPL-3.0-or-later
// The fast field's vectorised kernels compiled for AVX2 (the flags are set for this file alone in
// the build).
#include "vector_kernels.h"

namespace orvane::potential_detail {

ORVANE_VECTOR_KERNELS(Avx2)

}  // namespace orvane::potential_detail
