// The Life rule's column kernels compiled for SSE2, the level every x86-64 processor has (the flags are set for this file alone in the
// build).
#include "life_kernels.h"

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

}  // namespace orvane
