// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' view of the kernels' targets: running a piece of code once at each target this
// processor has, and the check that ORVANE_KERNELS, with which the build reruns some tests, is
// obeyed.
#pragma once

#include <gtest/gtest.h>
#include <hwy/highway.h>
#include <hwy/targets.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fields/kernel_level.h"

namespace orvane::testing {

/// Calls run(name) once with every target the processor has and the build compiled, best first,
/// and leaves the processor's own choice in place afterwards.
template <class Run>
void AtEveryKernelTarget(Run&& run) {
    UseKernelCap();
    for (const int64_t target : hwy::SupportedAndGeneratedTargets()) {
        hwy::SetSupportedTargetsForTest(target);
        run(std::string(hwy::TargetName(target)));
    }
    hwy::SetSupportedTargetsForTest(0);
}

/// Under ORVANE_KERNELS, the kernels run at the target it names, or the test is skipped when the
/// processor lacks it.
inline void ExpectTheCapObeyed() {
    const char* cap = std::getenv("ORVANE_KERNELS");
    if (!cap) GTEST_SKIP() << "the kernels are not capped here";
    const int64_t asked = KernelTargetNamed(cap);
    ASSERT_NE(asked, 0) << cap << " names no target";
    bool offered = false;
    for (const int64_t target : hwy::SupportedAndGeneratedTargets()) offered |= target == asked;
    if (!offered) GTEST_SKIP() << "this processor does not offer " << cap;
    EXPECT_EQ(hwy::TargetName(ChosenKernelTarget()), std::string(hwy::TargetName(asked)));
}

}  // namespace orvane::testing
