// SPDX-License-Identifier: GPL-3.0-or-later
// The cell rules' column kernels compiled for SSE2, the level every x86-64 processor has (the
// flags are set for this file alone in the build).
#include "kernel_tables.h"

namespace orvane {

ORVANE_KERNEL_TABLES(Sse2)

}  // namespace orvane
