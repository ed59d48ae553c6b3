// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of the vector kernels' instruction-set level, compiled for the level every x86-64
// processor has.
#include "kernel_level.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace orvane {

namespace {
KernelLevel WidestSupported() {
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("avx512vl"))
        return KernelLevel::Avx512;
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt")) return KernelLevel::Avx2;
    return KernelLevel::Sse2;
}

// ORVANE_KERNELS=sse2|avx2|avx512 caps the level, so that the narrower kernels can be tested and
// timed on a processor that has wider ones; it never raises the level above what the processor has.
KernelLevel Cap(KernelLevel widest) {
    const char* cap = std::getenv("ORVANE_KERNELS");
    if (!cap) return widest;
    const std::string_view name = cap;
    const KernelLevel asked = name == "sse2"   ? KernelLevel::Sse2
                              : name == "avx2" ? KernelLevel::Avx2
                                               : KernelLevel::Avx512;
    return std::min(asked, widest);
}
}  // namespace

KernelLevel ChosenKernelLevel() {
    static const KernelLevel level = Cap(WidestSupported());
    return level;
}

}  // namespace orvane
