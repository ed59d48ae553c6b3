// The cell rules' column kernels compiled for AVX-512 (the flags are set for this file alone in
// the build).
#include "gravity_kernels.h"
#include "life_kernels.h"

namespace orvane {

namespace {
void Triples(const uint64_t* col, int32_t words, int32_t rows, uint64_t* lo, uint64_t* hi) {
    ColumnTriples(col, words, rows, lo, hi);
}
void Sweep(LifeLane& lane) { SweepLane(lane); }
}  // namespace

const LifeKernels& LifeKernelsAvx512() {
    static const LifeKernels kernels{Triples, Sweep};
    return kernels;
}

const GravityKernels& GravityKernelsAvx512() {
    static const GravityKernels kernels{FallColumns};
    return kernels;
}

}  // namespace orvane
