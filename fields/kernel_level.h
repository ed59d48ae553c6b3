// SPDX-License-Identifier: GPL-3.0-or-later
// Which instruction-set level the vector kernels run at, the cell rules' here and the potential
// field's above: the widest the processor has, or a narrower one that ORVANE_KERNELS asks for,
// chosen once. Each kernel is compiled once per level in its own source file, and every level
// gives the same bits.
#pragma once

namespace orvane {

enum class KernelLevel { Sse2, Avx2, Avx512 };

KernelLevel ChosenKernelLevel();

/// Of one library's kernel tables, the one of the chosen level.
template <class Kernels>
const Kernels& AtChosenLevel(const Kernels& sse2, const Kernels& avx2, const Kernels& avx512) {
    switch (ChosenKernelLevel()) {
        case KernelLevel::Avx512: return avx512;
        case KernelLevel::Avx2: return avx2;
        case KernelLevel::Sse2: break;
    }
    return sse2;
}

}  // namespace orvane
