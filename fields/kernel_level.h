// SPDX-License-Identifier: GPL-3.0-or-later
// Which instruction-set target the vector kernels run at, the cell rules' here and the potential
// field's above. Each kernel is written once with Highway's portable vectors and compiled for
// every target of the processor family (SSE2 to AVX-512 on x86-64, NEON and SVE on arm64); the
// widest the processor has runs, or a narrower one that ORVANE_KERNELS asks for. Every target gives
// the same bits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

/// Applies ORVANE_KERNELS once, before the first kernel is chosen: every dispatching function calls
/// it first. The name is one of Highway's targets in lower case ("scalar" or "emu128", "ssse3",
/// "sse4", "avx2", "avx3", "avx3_dl", "neon", "sve", "sve2"), or "sse2" for the baseline, the
/// target every processor of the family has, or "avx512" for "avx3"; the cap never raises the
/// target above what the processor has, and a name that is no target leaves the widest.
void UseKernelCap();

/// The target (one of Highway's target bits) a name that ORVANE_KERNELS takes stands for; 0 for
/// none.
int64_t KernelTargetNamed(const std::string& name);

/// The targets the processor has and the build compiled, best first, whatever the cap.
std::vector<int64_t> OfferedKernelTargets();
/// Those of them the cap leaves (the baseline alone when it leaves none), best first.
std::vector<int64_t> KernelTargets();

/// The target the kernels run at now, as a call dispatched as they are reports it from inside.
/// Asking it, or any query here, never lifts the cap.
int64_t ChosenKernelTarget();

}  // namespace orvane
