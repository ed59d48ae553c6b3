// Which instruction-set level the cell rules' kernels run at: the widest the processor has, chosen
// once. Every level gives the same bits.
#pragma once

namespace orvane {

enum class KernelLevel { Sse2, Avx2, Avx512 };

KernelLevel ChosenKernelLevel();

}  // namespace orvane
