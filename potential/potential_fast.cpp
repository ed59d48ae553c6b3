// The fast pair loops of the potential field: the same results as the plain ones to the last bit.
//
// Accelerations: the plain loop adds each pair's share to the earlier body A and subtracts it from
// the later body B, pairs in order (i ascending, then j ascending). So body k receives its shares
// in the order of its partners, ascending, whichever side of the pair it is on. Here every body
// sums its own shares over all partners in that order, which makes the bodies independent: they
// are split between two lanes and computed eight at a time. Subtracting B's share equals adding
// the share computed with dx and dy from B's side (x - y is x + (-y), and negating dx negates the
// product and the quotient exactly); the force keeps the plain product order, G times the earlier
// body's mass times the later one's.
//
// Collision search: a pair can only have a meeting time when the spans its two boxes sweep within
// the horizon overlap on both axes; a body's span lies within half a cell plus its reach
// |v| H + |a| H^2 / 2 of its centre. Pairs farther apart than that (with a margin far above the
// rounding error at the positions allowed) give -1 in the plain search too, so only the near pairs
// are examined. The search's result is the minimum time over the pairs, 0 as soon as one pair
// gives 0, which does not depend on the order the pairs are visited in.
#include <algorithm>
#include <cmath>

#include "potential_field.h"
#include "rounding.h"

namespace orvane {

namespace {

// Bodies computed together; the body arrays are padded to a multiple of it.
constexpr uint32_t kBlock = 8;
// Below this many bodies handing a lane to the helper thread costs more than the lane's work; the
// caller then runs both lanes itself, which gives the same sums.
constexpr uint32_t kTwoThreadBodies = 512;
// Positions the fast search accepts, and the margin its bounds keep over every rounding there.
constexpr double kMaxCoordinate = 1e6;
constexpr double kMargin = 1e-3;

// Eight bodies' values side by side; the compiler maps it onto the widest vectors the processor
// has. Its arithmetic is the scalar arithmetic lane by lane, rounded alike.
typedef double EightBodies __attribute__((vector_size(8 * sizeof(double))));
static_assert(sizeof(EightBodies) == kBlock * sizeof(double));

// The widest vectors are chosen when the program is loaded. ThreadSanitizer's build takes the
// default: its runtime is not yet started when the loader runs the choice.
#if defined(__SANITIZE_THREAD__)
#define ORVANE_WIDEST_VECTORS
#else
#define ORVANE_WIDEST_VECTORS __attribute__((target_clones("avx512f", "avx2", "default")))
#endif

// Shares of bodies [begin, end) from all n bodies, in partner order. Padding bodies beyond n are
// computed and thrown away. A body of zero mass takes no share, as in the plain loop.
ORVANE_WIDEST_VECTORS void SumShares(
    const double* px, const double* py, const double* mass, const double* absMass,
    const double* gMass, uint32_t n, uint32_t begin, uint32_t end, double* ax, double* ay) {
    const EightBodies zero = {0, 0, 0, 0, 0, 0, 0, 0};
    const EightBodies one = zero + 1;
    for (uint32_t k0 = begin; k0 < end; k0 += kBlock) {
        EightBodies x, y, m, am, gm, index;
        for (uint32_t l = 0; l < kBlock; ++l) {
            x[l] = px[k0 + l];
            y[l] = py[k0 + l];
            m[l] = mass[k0 + l];
            am[l] = absMass[k0 + l];
            gm[l] = gMass[k0 + l];
            index[l] = static_cast<double>(k0 + l);  // exact: body counts stay far below 2^53
        }
        EightBodies sx = zero, sy = zero;
        for (uint32_t j = 0; j < n; ++j) {
            const double jd = j;
            const EightBodies dx = px[j] - x;
            const EightBodies dy = py[j] - y;
            const EightBodies r2 = dx * dx + dy * dy;
            // The plain CubedDistance lane by lane; the root is taken in every lane and then left
            // out inside the soft core, which keeps the loop free of branches.
            EightBodies root;
            for (uint32_t l = 0; l < kBlock; ++l) root[l] = std::sqrt(r2[l]);
            const EightBodies P = r2 < potential_detail::kSoftCoreR2 ? one : r2 * root;
            const EightBodies F = (jd < index ? gMass[j] * m : gm * mass[j]) / P;
            const EightBodies shareX = dx * F / am;
            const EightBodies shareY = dy * F / am;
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

bool Finite(const CObj& b) {
    return std::isfinite(b.SX) && std::isfinite(b.SY) && std::isfinite(b.VX) &&
           std::isfinite(b.VY) && std::isfinite(b.AX) && std::isfinite(b.AY);
}

// Upper bound of how far a body gets along one axis within the horizon.
double Reach(double v, double a, double H) {
    return (std::fabs(v) * H + std::fabs(a) * H * H / 2) * (1 + 1e-12);
}

}  // namespace

void CovGravityTrue::ComputeAccelerationsFast() {
    if (!Bodies) return;
    std::vector<CObj>& bodies = *Bodies;
    const uint32_t n = static_cast<uint32_t>(bodies.size());
    const uint32_t padded = (n + kBlock - 1) / kBlock * kBlock;
    // Arrays of the bodies' positions X + SX and Y + SY, masses, their sizes and G times the mass,
    // in list order; the padding bodies are at rest at 0 with no mass.
    for (std::vector<double>* v : {&px_, &py_, &mass_, &absMass_, &gMass_, &ax_, &ay_})
        v->assign(padded, 0.0);
    for (uint32_t k = 0; k < n; ++k) {
        const CObj& b = bodies[k];
        px_[k] = b.X + b.SX;
        py_[k] = b.Y + b.SY;
        mass_[k] = b.Mass;
        absMass_[k] = std::fabs(b.Mass);
        gMass_[k] = G * b.Mass;
    }
    double* ax = ax_.data();
    double* ay = ay_.data();
    const uint32_t blocks = padded / kBlock;
    auto lane = [&](int l) {
        const uint32_t begin = kBlock * static_cast<uint32_t>(LaneStart(l, static_cast<int32_t>(blocks)));
        const uint32_t end = std::min(n, kBlock * static_cast<uint32_t>(LaneStart(l + 1, static_cast<int32_t>(blocks))));
        if (begin < end)
            SumShares(px_.data(), py_.data(), mass_.data(), absMass_.data(), gMass_.data(), n,
                      begin, end, ax, ay);
    };
    if (n >= kTwoThreadBodies) {
        lanes_.Run(lane);
    } else {
        lane(0);
        lane(1);
    }
    for (uint32_t k = 0; k < n; ++k) {
        bodies[k].AX = ax[k];
        bodies[k].AY = ay[k];
    }
}

bool CovGravityTrue::FastPathApplies(double horizon) const {
    if (!std::isfinite(horizon) || horizon < 0) return false;
    for (const CObj& b : *Bodies) {
        if (!Finite(b)) return false;
        if (std::fabs(b.X + b.SX) > kMaxCoordinate || std::fabs(b.Y + b.SY) > kMaxCoordinate)
            return false;
    }
    return true;
}

void CovGravityTrue::FindNearPairs(double horizon, bool touchingOnly) {
    const std::vector<CObj>& bodies = *Bodies;
    const uint32_t n = static_cast<uint32_t>(bodies.size());
    px_.resize(n);
    py_.resize(n);
    reachX_.resize(n);
    reachY_.resize(n);
    double maxReachX = 0;
    for (uint32_t k = 0; k < n; ++k) {
        const CObj& b = bodies[k];
        px_[k] = b.X + b.SX;
        py_[k] = b.Y + b.SY;
        reachX_[k] = touchingOnly ? 0 : Reach(b.VX, b.AX, horizon);
        reachY_[k] = touchingOnly ? 0 : Reach(b.VY, b.AY, horizon);
        maxReachX = std::max(maxReachX, reachX_[k]);
    }
    // Bodies by column position. The order of the last search is nearly right again, since bodies
    // move little between sub-steps, so an insertion sort from it costs about one pass.
    if (order_.size() != n) {
        order_.resize(n);
        for (uint32_t k = 0; k < n; ++k) order_[k] = k;
    }
    for (uint32_t a = 1; a < n; ++a) {
        const uint32_t k = order_[a];
        uint32_t b = a;
        for (; b > 0 && px_[order_[b - 1]] > px_[k]; --b) order_[b] = order_[b - 1];
        order_[b] = k;
    }
    near_.clear();
    for (uint32_t a = 0; a < n; ++a) {
        const uint32_t i = order_[a];
        const double limit = px_[i] + 1 + reachX_[i] + maxReachX + kMargin;
        for (uint32_t b = a + 1; b < n && px_[order_[b]] <= limit; ++b) {
            const uint32_t j = order_[b];
            if (px_[j] - px_[i] > 1 + reachX_[i] + reachX_[j] + kMargin) continue;
            if (std::fabs(py_[j] - py_[i]) > 1 + reachY_[i] + reachY_[j] + kMargin) continue;
            near_.push_back(i < j ? NearPair{i, j} : NearPair{j, i});
        }
    }
}

std::vector<CComplexObj*> CovGravityTrue::ClusterOfEachBody() const {
    const std::vector<CObj>& bodies = *Bodies;
    std::vector<CComplexObj*> clusterOf(bodies.size(), nullptr);
    // FindCluster gives the first cluster holding a body.
    for (const auto& cluster : Clusters.Items)
        for (const CObj* m : cluster->Members) {
            const size_t k = static_cast<size_t>(m - bodies.data());
            if (clusterOf[k] == nullptr) clusterOf[k] = cluster.get();
        }
    return clusterOf;
}

double CovGravityTrue::FirstCollisionTimeFast(double H) {
    if (!Bodies || Bodies->size() < 2) return -1;
    if (!FastPathApplies(H)) return FirstCollisionTime(H);
    const std::vector<CObj>& bodies = *Bodies;
    FindNearPairs(H, false);
    double best = -1;
    for (const NearPair& p : near_) {
        const double t = PairCollisionTime(bodies[p.a], bodies[p.b], H);
        if (!(t >= 0 && t <= H)) continue;
        if (best < 0 || t < best) best = t;
        if (best == 0) return 0;
    }
    return best;
}

double CovGravityTrue::FirstCollisionTimeOutsideClustersFast(double H) {
    if (!Bodies || Bodies->size() < 2) return -1;
    if (!FastPathApplies(H)) return FirstCollisionTimeOutsideClusters(H);
    const std::vector<CObj>& bodies = *Bodies;
    const std::vector<CComplexObj*> clusterOf = ClusterOfEachBody();
    FindNearPairs(H, false);
    double best = -1;
    for (const NearPair& p : near_) {
        if (clusterOf[p.a] != nullptr && clusterOf[p.a] == clusterOf[p.b]) continue;
        const double t = PairCollisionTime(bodies[p.a], bodies[p.b], H);
        if (!(t >= 0 && t <= H)) continue;
        if (best < 0 || t < best) best = t;
        if (best == 0) return 0;
    }
    return best;
}

}  // namespace orvane
