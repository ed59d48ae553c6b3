// The cell rules' column kernels compiled for SSE2, the level every x86-64 processor has (the flags are set for this file alone in
// the build). It also chooses the level at run time.
#include "gravity_kernels.h"
#include "life_kernels.h"
#include "kernel_level.h"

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

KernelLevel ChosenKernelLevel() {
    static const KernelLevel level =
        __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                __builtin_cpu_supports("avx512vl")
            ? KernelLevel::Avx512
        : __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") ? KernelLevel::Avx2
                                                                             : KernelLevel::Sse2;
    return level;
}

}  // namespace orvane
