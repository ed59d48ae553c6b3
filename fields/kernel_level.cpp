// SPDX-License-Identifier: GPL-3.0-or-later
// The kernels' target: Highway's choice, capped by ORVANE_KERNELS, and named by a call that
// dispatches as every kernel does. foreach_target.h compiles the reporting call once for every
// target, as it compiles the kernels.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "fields/kernel_level.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep
#include <hwy/highway.h>

#include "fields/kernel_level.h"

HWY_BEFORE_NAMESPACE();
namespace orvane {
namespace HWY_NAMESPACE {
namespace {

int64_t OwnTarget() { return HWY_TARGET; }

}  // namespace
}  // namespace HWY_NAMESPACE
}  // namespace orvane
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
#include <hwy/targets.h>

#include <cctype>
#include <cstdlib>

namespace orvane {

namespace {

HWY_EXPORT(OwnTarget);

std::string Lower(std::string name) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

struct Targets {
    std::vector<int64_t> offered;  // best first
    int64_t cap = 0;               // 0 for none
};

// Highway's SupportedTargets() (and SupportedAndGeneratedTargets(), which calls it) sets the
// target every dispatching call takes to what the processor's features say, whatever was disabled
// and before the targets for one vector width (SVE_256, SVE2_128) are added, until Highway chooses
// again. So it is asked once, here; DisableTargets then makes Highway choose again, with the cap,
// at the first call, which dispatches while every other dispatching call still waits for this.
const Targets& KernelTargetsOnce() {
    static const Targets targets = [] {
        Targets t;
        t.offered = hwy::SupportedAndGeneratedTargets();
        const char* cap = std::getenv("ORVANE_KERNELS");
        t.cap = cap ? KernelTargetNamed(cap) : 0;
        // Lower bits are better targets: the cap takes every one better than the asked one away.
        hwy::DisableTargets(t.cap ? t.cap - 1 : 0);
        (void)HWY_DYNAMIC_DISPATCH(OwnTarget)();
        return t;
    }();
    return targets;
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

void UseKernelCap() { (void)KernelTargetsOnce(); }

std::vector<int64_t> OfferedKernelTargets() { return KernelTargetsOnce().offered; }

std::vector<int64_t> KernelTargets() {
    const Targets& t = KernelTargetsOnce();
    std::vector<int64_t> allowed;
    for (const int64_t target : t.offered)
        if (target >= t.cap) allowed.push_back(target);
    if (allowed.empty()) allowed.push_back(HWY_STATIC_TARGET);
    return allowed;
}

int64_t ChosenKernelTarget() {
    UseKernelCap();
    return HWY_DYNAMIC_DISPATCH(OwnTarget)();
}

}  // namespace orvane
#endif  // HWY_ONCE
