// The cell rules' column kernels compiled for SSE2, the level every x86-64 processor has (the
// flags are set for this file alone in the build), and the choice of the level at run time.
#include "kernel_level.h"
#include "kernel_tables.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace orvane {

ORVANE_KERNEL_TABLES(Sse2)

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
