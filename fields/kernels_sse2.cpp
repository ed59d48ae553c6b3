// The cell rules' column kernels compiled for SSE2, the level every x86-64 processor has (the flags are set for this file alone in
// the build). It also chooses the level at run time.
#include "gravity_kernels.h"
#include "life_kernels.h"
#include "kernel_level.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace orvane {

namespace {
void Triples(const uint64_t* col, int32_t words, int32_t rows, uint64_t* lo, uint64_t* hi) {
    ColumnTriples(col, words, rows, lo, hi);
}
void Sweep(LifeLane& lane) { SweepLane(lane); }
}  // namespace

const LifeKernels& LifeKernelsSse2() {
    static const LifeKernels kernels{Triples, Sweep};
    return kernels;
}

const GravityKernels& GravityKernelsSse2() {
    static const GravityKernels kernels{FallColumns};
    return kernels;
}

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
