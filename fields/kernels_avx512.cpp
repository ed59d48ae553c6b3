// SPDX-License-Identifier: GPL-3.0-or-later
// The cell rules' column kernels compiled for AVX-512 (the flags are set for this file alone in the
// build).
#include "kernel_tables.h"

namespace orvane {

ORVANE_KERNEL_TABLES(Avx512)

}  // namespace orvane
