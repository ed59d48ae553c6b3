// SPDX-License-Identifier: GPL-3.0-or-later
// The potential field's vector kernels at every instruction-set target this processor has, against
// the plainest one bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/random.h"
#include "potential/vector_kernels.h"
#include "potential/vectors.h"
#include "support/kernel_targets.h"

namespace orvane::potential_detail {
namespace {

// The first index where two arrays differ in their bits, or -1.
int FirstDifference(const std::vector<double>& a, const std::vector<double>& b) {
    for (size_t k = 0; k < a.size(); ++k)
        if (std::bit_cast<uint64_t>(a[k]) != std::bit_cast<uint64_t>(b[k]))
            return static_cast<int>(k);
    return -1;
}

// Bodies for the pair kernels: a block and the later ones, some pairs inside the soft core
// (coincident ones among them) and some just outside it, masses with an exact reciprocal or not;
// padded to whole blocks as the fast field pads them.
struct PairBodies {
    std::vector<double> px, py, mass, absMass, gMass, inverse, ax, ay;

    PairBodies(RandomGenerator& random, uint32_t n, bool exactMasses) {
        const double G = 0.7;
        for (uint32_t k = 0; k < n; ++k) {
            double x = 40 * random.NextReal(), y = 40 * random.NextReal();
            if (k % 5 == 1) {  // near an earlier body: inside the soft core, or at its edge
                const double d =
                    (k % 3 == 0) ? 0 : std::sqrt(0.9999) * (0.999 + 0.002 * random.NextReal());
                x = px[k / 2] + d;
                y = py[k / 2];
            }
            const double m = exactMasses ? std::ldexp(1.0, random.NextInt(7) - 3)
                                         : 0.25 + 3 * random.NextReal();
            const double withSign = random.NextReal() < 0.3 ? -m : m;
            px.push_back(x);
            py.push_back(y);
            mass.push_back(withSign);
            absMass.push_back(m);
            gMass.push_back(G * withSign);
            inverse.push_back(1 / m);
            ax.push_back(random.NextReal() - 0.5);  // the sums so far
            ay.push_back(random.NextReal() - 0.5);
        }
        const size_t padded = (n + kBlock - 1) / kBlock * kBlock;
        for (std::vector<double>* v : {&px, &py, &mass, &absMass, &gMass, &ax, &ay})
            v->resize(padded, 0.0);
        inverse.resize(padded, 1.0);
    }
    ForceArrays Arrays() {
        return {px.data(),    py.data(),      mass.data(), absMass.data(),
                gMass.data(), inverse.data(), ax.data(),   ay.data()};
    }
};

// A block's own pairs and then its pairs with the later bodies, every way of taking the shares
// that the masses allow, at every target: the plainest target's quotients.
TEST(PotentialKernels, EveryTargetGivesTheSamePairSums) {
    RandomGenerator random;
    // A whole block with fewer later bodies than a chunk, a chunk and a part, several chunks; the
    // last block, alone or short.
    struct Block {
        uint32_t own, later;
    };
    const Block blocks[] = {{kBlock, 5}, {kBlock, 45}, {kBlock, 150}, {kBlock, 0}, {kBlock - 3, 0}};
    for (const Block& block : blocks) {
        const uint32_t own = block.own, later = block.later;
        for (const bool exact : {false, true}) {
            const PairBodies start(random, own + later, exact);
            std::vector<std::pair<std::string, PairBodies>> sums;
            std::vector<Shares> ways = {Shares::kDivide, Shares::kReciprocal};
            if (exact) ways.push_back(Shares::kMultiply);
            orvane::testing::AtEveryKernelTarget([&](const std::string& target) {
                for (const Shares shares : ways) {
                    sums.emplace_back(target + " way " + std::to_string(static_cast<int>(shares)),
                                      start);
                    const ForceArrays a = sums.back().second.Arrays();
                    BlockOwnPairs(a, shares, 0, own);
                    if (later > 0) BlockAgainstLater(a, shares, 0, kBlock, kBlock + later);
                }
            });
            const PairBodies& plainest = sums[sums.size() - ways.size()].second;  // divided
            EXPECT_NE(FirstDifference(plainest.ax, start.ax), -1) << "the kernels changed nothing";
            for (const auto& [target, bodies] : sums) {
                EXPECT_EQ(FirstDifference(bodies.ax, plainest.ax), -1)
                    << target << ", " << own << " own, " << later << " later, exact " << exact;
                EXPECT_EQ(FirstDifference(bodies.ay, plainest.ay), -1)
                    << target << ", " << own << " own, " << later << " later, exact " << exact;
            }
        }
    }
}

TEST(PotentialKernels, EveryTargetGivesTheSameRoots) {
    // Velocities and accelerations of every kind a root sees: zero of either sign, below and above
    // the nearly-linear bound, small and large, infinite; their pairs cover no root, the linear
    // root, negative roots and a negative discriminant.
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> values = {0,    -0.0,  1e-21, -1e-21, 3e-20, -3e-20,
                                        1e-8, -1e-8, 0.25,  -0.25,  1.5,   -1.5,
                                        300,  -300,  1e30,  inf,    -inf};
    std::vector<double> vx, vy, ax, ay;
    RandomGenerator random;
    for (double v : values)
        for (double a : values) {
            vx.push_back(v);
            ax.push_back(a);
            vy.push_back(values[random.NextInt(static_cast<int32_t>(values.size()))]);
            ay.push_back(2 * random.NextReal() - 1);
        }
    const auto n = static_cast<uint32_t>(vx.size());
    for (const double h : {0.5, 1e-9}) {
        std::vector<std::pair<std::string, std::vector<double>>> roots;
        orvane::testing::AtEveryKernelTarget([&](const std::string& target) {
            roots.emplace_back(target, std::vector<double>(kFourLanes * n));
            AllRoots(vx.data(), vy.data(), ax.data(), ay.data(), n, h, roots.back().second.data());
        });
        const std::vector<double>& plainest = roots.back().second;
        for (const auto& [target, found] : roots) {
            const int k = FirstDifference(found, plainest);
            EXPECT_EQ(k, -1) << target << ", h " << h << ", body " << k / 4 << " lane " << k % 4
                             << ": " << (k < 0 ? 0 : found[k]) << " vs "
                             << (k < 0 ? 0 : plainest[k]);
        }
    }
}

}  // namespace
}  // namespace orvane::potential_detail
