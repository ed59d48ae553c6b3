// SPDX-License-Identifier: GPL-3.0-or-later
// The kernels' target: Highway's choice, capped by ORVANE_KERNELS.
#include "kernel_level.h"

#include <hwy/highway.h>
#include <hwy/targets.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>

namespace orvane {

namespace {

std::string Lower(std::string name) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

int64_t KernelTargetNamed(const std::string& asked) {
    const std::string name = Lower(asked);
    if (name == "sse2") return HWY_STATIC_TARGET;
    if (name == "avx512") return HWY_AVX3;
    for (int bit = 0; bit < 63; ++bit) {
        const int64_t target = int64_t{1} << bit;
        if (Lower(hwy::TargetName(target)) == name) return target;
    }
    return 0;
}

void UseKernelCap() {
    // Lower bits are better targets: the cap takes every one better than the asked one away.
    static const bool applied = [] {
        const char* cap = std::getenv("ORVANE_KERNELS");
        const int64_t target = cap ? KernelTargetNamed(cap) : 0;
        if (target) hwy::DisableTargets(target - 1);
        return true;
    }();
    (void)applied;
}

int64_t ChosenKernelTarget() {
    UseKernelCap();
    const std::vector<int64_t> targets = hwy::SupportedAndGeneratedTargets();
    return targets.empty() ? 0 : targets.front();
}

}  // namespace orvane
