// SPDX-License-Identifier: GPL-3.0-or-later
// The kernels' target: the one ORVANE_KERNELS asks for, or the best one the processor has, as a
// call dispatched as the kernels are reports it; no query and no test's visit to the other targets
// lifts the cap. The build runs these once more under ORVANE_KERNELS=sse2 and =avx2.
#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fields/kernel_level.h"
#include "support/kernel_targets.h"

using namespace orvane;

namespace {

std::string Name(int64_t target) { return hwy::TargetName(target); }

// The target the kernels must run at: the asked one when the processor has it, else the best one
// below it; the best of all without a cap.
void ExpectTheKernelsAtTheirTarget() {
    const std::vector<int64_t> offered = OfferedKernelTargets();
    ASSERT_FALSE(offered.empty());
    const char* cap = std::getenv("ORVANE_KERNELS");
    const int64_t asked = cap ? KernelTargetNamed(cap) : 0;
    const int64_t chosen = ChosenKernelTarget();
    if (asked == 0) {
        EXPECT_EQ(Name(chosen), Name(offered.front()));
        return;
    }
    bool has = false;
    for (const int64_t target : offered) has |= target == asked;
    if (has) {
        EXPECT_EQ(Name(chosen), Name(asked)) << "under ORVANE_KERNELS=" << cap;
    }
    // Never above the cap: a higher bit is a narrower target.
    EXPECT_GE(chosen, asked) << Name(chosen) << " under ORVANE_KERNELS=" << cap;
}

}  // namespace

TEST(KernelLevel, TheKernelsRunAtTheCapOrTheBestTarget) {
    ExpectTheKernelsAtTheirTarget();
    // For the record (--gtest_output=xml): what ran, out of what.
    std::string offered;
    for (const int64_t target : OfferedKernelTargets())
        offered += (offered.empty() ? "" : " ") + Name(target);
    ::testing::Test::RecordProperty("kernels", Name(ChosenKernelTarget()));
    ::testing::Test::RecordProperty("offered", offered);
}

TEST(KernelLevel, NoQueryAndNoVisitToTheOtherTargetsLiftsTheCap) {
    for (int round = 0; round < 2; ++round) {
        (void)OfferedKernelTargets();
        (void)KernelTargets();
        (void)ChosenKernelTarget();
        ExpectTheKernelsAtTheirTarget();
    }
    std::vector<std::string> visited;
    orvane::testing::AtEveryKernelTarget([&](const std::string& name) { visited.push_back(name); });
    EXPECT_EQ(visited.size(), KernelTargets().size());
    ExpectTheKernelsAtTheirTarget();
}

TEST(KernelLevel, TheCapLeavesTheTargetsNotAboveIt) {
    const std::vector<int64_t> offered = OfferedKernelTargets();
    const std::vector<int64_t> allowed = KernelTargets();
    ASSERT_FALSE(allowed.empty());
    EXPECT_EQ(allowed.front(), ChosenKernelTarget());
    const char* cap = std::getenv("ORVANE_KERNELS");
    const int64_t asked = cap ? KernelTargetNamed(cap) : 0;
    // The allowed ones are the offered ones from the cap down, in the same order.
    std::vector<int64_t> expected;
    for (const int64_t target : offered)
        if (target >= asked) expected.push_back(target);
    if (expected.empty()) expected.push_back(HWY_STATIC_TARGET);
    EXPECT_EQ(allowed, expected);
}

TEST(KernelLevel, NamesTakenForTargets) {
    struct Case {
        const char* name;
        int64_t target;
    };
    const Case cases[] = {
        {"", 0},
        {"no such target", 0},
        {"sse2", HWY_STATIC_TARGET},
        {"emu128", HWY_EMU128},
#if HWY_ARCH_X86
        {"ssse3", HWY_SSSE3},
        {"SSE4", HWY_SSE4},
        {"avx2", HWY_AVX2},
        {"Avx2", HWY_AVX2},
        {"avx3", HWY_AVX3},
        {"avx512", HWY_AVX3},
        {"avx3_dl", HWY_AVX3_DL},
        {"avx3_d", 0},
#elif HWY_ARCH_ARM_A64
        {"neon", HWY_NEON},
        {"sve", HWY_SVE},
        {"SVE2", HWY_SVE2},
#endif
    };
    for (const Case& c : cases)
        EXPECT_EQ(KernelTargetNamed(c.name), c.target) << '"' << c.name << '"';
}
