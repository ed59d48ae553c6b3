// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' view of the kernels' targets: running a piece of code once at each target the kernels
// can take here, each seen to be the one that runs.
#pragma once

#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fields/kernel_level.h"

namespace orvane::testing {

/// Calls run(name) once with every target the processor has, the build compiled and the cap of
/// ORVANE_KERNELS leaves, best first, and gives the kernels back to their own choice afterwards.
template <class Run>
void AtEveryKernelTarget(Run&& run) {
    for (const int64_t target : KernelTargets()) {
        hwy::SetSupportedTargetsForTest(target);
        const std::string name = hwy::TargetName(target);
        ASSERT_EQ(std::string(hwy::TargetName(ChosenKernelTarget())), name)
            << "the kernels did not take the target they were given";
        SCOPED_TRACE("at " + name);
        run(name);
    }
    hwy::SetSupportedTargetsForTest(0);
}

/// Row counts whose columns reach every part of a column kernel at the widest target of either
/// processor family (eight words to a vector, 64 rows to a word) and at every narrower one: the
/// words one at a time below a vector, the vector body, the masked last vector and what follows it;
/// from one word to more than two vectors and one word, and multiples of the vector and one word
/// past them, each with its last word full and not.
inline std::vector<int32_t> KernelColumnRows() {
    std::vector<int32_t> rows;
    std::vector<int32_t> words;
    for (int32_t w = 1; w <= 18; ++w) words.push_back(w);
    for (int32_t w : {24, 25, 32, 33}) words.push_back(w);
    for (int32_t w : words) {
        rows.push_back(64 * w - 37);
        rows.push_back(64 * w);
    }
    return rows;
}

}  // namespace orvane::testing
