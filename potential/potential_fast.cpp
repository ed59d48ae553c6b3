// The fast field's vectorised loops: the accelerations and the move of every body, with the plain
// ones' results to the last bit.
//
// Accelerations: the plain loop adds each pair's share to the earlier body A and subtracts it from
// the later body B, pairs in order (i ascending, then j ascending). So body k receives its shares
// in the order of its partners, ascending, whichever side of the pair it is on. Here every body
// sums its own shares over all partners in that order, which makes the bodies independent: they
// are split between two lanes and computed four at a time. Subtracting B's share equals adding the
// share computed with dx and dy from B's side (x - y is x + (-y), and negating dx negates the
// product and the quotient exactly); the force keeps the plain product order, G times the earlier
// body's mass times the later one's. Dividing by a mass whose size is a power of two gives the
// same double as multiplying by its reciprocal, which is exact then; four bodies whose masses all
// are so take the product instead of the quotient.
#include <algorithm>
#include <cmath>

#include "fast_field.h"
#include "rounding.h"
#include "vectors.h"

namespace orvane::potential_detail {

namespace {

// Bodies computed together; the body arrays are padded to a multiple of it.
constexpr uint32_t kBlock = kFourLanes;
// Below this many bodies handing a lane to the helper thread costs more than the lane's work; the
// caller then runs both lanes itself, which gives the same sums.
constexpr uint32_t kTwoThreadBodies = 256;

// Shares of bodies [begin, end) from all n bodies, in partner order. Padding bodies beyond n are
// computed and thrown away. A body of zero mass takes no share, as in the plain loop.
ORVANE_WIDEST_VECTORS void SumShares(const double* px, const double* py, const double* mass,
                                     const double* absMass, const double* gMass,
                                     const double* exactInverse, uint32_t n, uint32_t begin,
                                     uint32_t end, double* ax, double* ay) {
    const Four zero = {0, 0, 0, 0};
    const Four one = zero + 1;
    for (uint32_t k0 = begin; k0 < end; k0 += kBlock) {
        Four x, y, m, am, gm, inverse, index;
        bool exact = true;
        for (uint32_t l = 0; l < kBlock; ++l) {
            x[l] = px[k0 + l];
            y[l] = py[k0 + l];
            m[l] = mass[k0 + l];
            am[l] = absMass[k0 + l];
            gm[l] = gMass[k0 + l];
            inverse[l] = exactInverse[k0 + l];
            exact = exact && inverse[l] != 0;
            index[l] = static_cast<double>(k0 + l);  // exact: body counts stay far below 2^53
        }
        Four sx = zero, sy = zero;
        for (uint32_t j = 0; j < n; ++j) {
            const double jd = j;
            const Four dx = px[j] - x;
            const Four dy = py[j] - y;
            const Four r2 = dx * dx + dy * dy;
            // The plain CubedDistance lane by lane; the root is taken in every lane and then left
            // out inside the soft core, which keeps the loop free of branches.
            Four root;
            for (uint32_t l = 0; l < kBlock; ++l) root[l] = std::sqrt(r2[l]);
            const Four P = r2 < kSoftCoreR2 ? one : r2 * root;
            const Four F = (jd < index ? gMass[j] * m : gm * mass[j]) / P;
            const Four fx = dx * F;
            const Four fy = dy * F;
            const Four shareX = exact ? fx * inverse : fx / am;
            const Four shareY = exact ? fy * inverse : fy / am;
            // A body is no partner of its own. Adding +0 instead leaves a sum unchanged: a sum
            // that starts at +0 never becomes -0.
            sx = sx + (jd == index ? zero : shareX);
            sy = sy + (jd == index ? zero : shareY);
        }
        for (uint32_t l = 0; l < kBlock && k0 + l < end; ++l) {
            ax[k0 + l] = am[l] == 0 ? 0 : sx[l];
            ay[k0 + l] = am[l] == 0 ? 0 : sy[l];
        }
    }
}

}  // namespace

void FastField::Accelerations(TwoLanes& lanes) {
    UpdatePositions();
    const uint32_t n = n_;
    const uint32_t blocks = (n + kBlock - 1) / kBlock;
    auto lane = [&](int l) {
        const uint32_t begin = kBlock * static_cast<uint32_t>(LaneStart(l, static_cast<int32_t>(blocks)));
        const uint32_t end = std::min(n, kBlock * static_cast<uint32_t>(LaneStart(l + 1, static_cast<int32_t>(blocks))));
        if (begin < end)
            SumShares(px_.data(), py_.data(), mass_.data(), absMass_.data(), gMass_.data(),
                      exactInverse_.data(), n, begin, end, AX_.data(), AY_.data());
    };
    if (n >= kTwoThreadBodies) {
        lanes.Run(lane);
    } else {
        lane(0);
        lane(1);
    }
}

void FastField::Advance(double dt) {
    const uint32_t n = n_;
    double* sx = SX_.data();
    double* sy = SY_.data();
    double* vx = VX_.data();
    double* vy = VY_.data();
    const double* ax = AX_.data();
    const double* ay = AY_.data();
    // The plain MoveBody: the offset moves with the velocity at the start of the interval.
    for (uint32_t k = 0; k < n; ++k) {
        sx[k] = (vx[k] * dt + sx[k]) + ax[k] * dt * dt / 2;
        vx[k] = ax[k] * dt + vx[k];
        sy[k] = (vy[k] * dt + sy[k]) + ay[k] * dt * dt / 2;
        vy[k] = ay[k] * dt + vy[k];
    }
}

}  // namespace orvane::potential_detail
