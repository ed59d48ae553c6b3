// SPDX-License-Identifier: GPL-3.0-or-later
// The kernel tables of one instruction-set level, for the file compiled at that level: the inline
// kernels of life_kernels.h and gravity_kernels.h, taken from this file's own copies.
#pragma once

#include "gravity_kernels.h"
#include "life_kernels.h"

#define ORVANE_KERNEL_TABLES(Level)                                    \
    const LifeKernels& LifeKernels##Level() {                          \
        static const LifeKernels kernels{ColumnTriples, SweepLane};    \
        return kernels;                                                \
    }                                                                  \
    const GravityKernels& GravityKernels##Level() {                    \
        static const GravityKernels kernels{FallColumns};              \
        return kernels;                                                \
    }
