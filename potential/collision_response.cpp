// Collision response: bodies whose boxes touch exchange velocity elastically along the axis they
// meet on and stick into clusters; inside each cluster, bodies sharing a column or row band are
// lined up to move as one block.
#include <algorithm>
#include <cmath>

#include "potential_field.h"
#include "rounding.h"

namespace orvane {

namespace {

using potential_detail::Rounded;

// Contact "now": the pair still touches at the end of the sub-step after the exchange.
constexpr double kContactNow = 1e-20;

double ColumnPos(const CObj& b) { return b.X + b.SX; }
double RowPos(const CObj& b) { return b.Y + b.SY; }

// One-dimensional elastic collision. A pair whose masses do not sum to a positive total has no
// centre-of-mass frame; it simply shares the mean velocity.
void Exchange(double& ua, double& ub, double ma, double mb) {
    const double sum = ma + mb;
    double na;
    double nb;
    if (sum > 0) {
        na = ((ma - mb) * ua + 2 * mb * ub) / sum;
        nb = ((mb - ma) * ub + 2 * ma * ua) / sum;
    } else {
        na = (ua + ub) / 2;
        nb = na;
    }
    ua = na;
    ub = nb;
}

void ExchangeVY(CObj& a, CObj& b) { Exchange(a.VY, b.VY, a.Mass, b.Mass); }
void ExchangeVX(CObj& a, CObj& b) { Exchange(a.VX, b.VX, a.Mass, b.Mass); }

// Boxes of side 1 centred at pa and pb touch or overlap along the axis. Far-apart bodies (beyond
// the rounding's range) give a large negative product, which rounding hands back unchanged.
bool BoxesTouch(double pa, double pb) {
    const double leftA = pa - 0.5;
    const double rightA = pa + 0.5;
    const double leftB = pb - 0.5;
    const double rightB = pb + 0.5;
    return !(Rounded((leftA - rightB) * (leftB - rightA)) < 0);
}

// Strictly less than one cell apart along the axis.
bool SameBand(double pm, double pn) {
    return Rounded(((pm - 0.5) - pn - 0.5) * ((pn - 0.5) - pm - 0.5)) > 0;
}

// The axis the bodies meet on follows from their cells: one column means they meet vertically,
// one row horizontally, a diagonal or shared cell both ways.
void ExchangeByCells(CObj& a, CObj& b) {
    if (a.X == b.X) ExchangeVY(a, b);
    if (a.Y == b.Y) ExchangeVX(a, b);
    if (a.X != b.X && a.Y != b.Y) {
        ExchangeVY(a, b);
        ExchangeVX(a, b);
    }
}

void RemoveCluster(CComplexObjList& list, const CComplexObj* cluster) {
    for (auto it = list.Items.begin(); it != list.Items.end(); ++it) {
        if (it->get() == cluster) {
            list.Items.erase(it);
            return;
        }
    }
}

// Moves every member of `from` into `into`, last member first, and disposes of `from`.
void MergeInto(CComplexObjList& list, CComplexObj* into, CComplexObj* from) {
    for (size_t pos = from->Members.size(); pos-- > 0;) {
        into->AddMember(from->Members[pos]);
        from->Members.erase(from->Members.begin() + static_cast<std::ptrdiff_t>(pos));
    }
    RemoveCluster(list, from);
}

// Gives every body of the group the group's vertical motion and lines up the offsets of those that
// lie within one row of an earlier one, so a column of the cluster stays rigid.
void AlignColumnGroup(CComplexObj& group) {
    std::vector<CObj*>& m = group.Members;
    for (size_t p = 0; p < m.size(); ++p) {
        m[p]->AY = group.AY;
        m[p]->VY = group.VY;
        for (size_t q = p + 1; q < m.size(); ++q)
            if (std::fabs(Rounded(RowPos(*m[p]) - RowPos(*m[q]))) < 1) m[q]->SY = m[p]->SY;
    }
    m.clear();
}

void AlignRowGroup(CComplexObj& group) {
    std::vector<CObj*>& m = group.Members;
    for (size_t p = 0; p < m.size(); ++p) {
        m[p]->AX = group.AX;
        m[p]->VX = group.VX;
        for (size_t q = p + 1; q < m.size(); ++q)
            if (std::fabs(Rounded(ColumnPos(*m[p]) - ColumnPos(*m[q]))) < 1) m[q]->SX = m[p]->SX;
    }
    m.clear();
}

// One pair of phase 1: the touch test, the velocity exchange and, when the pair is still in
// contact, the cluster change. Ca names body a's cluster and follows it; the outcome tells whether
// b joined a's cluster and whether that took a merge (b's old cluster is disposed of then).
struct PairOutcome {
    bool joined = false;
    bool merged = false;
};
PairOutcome HandlePair(CComplexObjList& clusters, CObj& a, CObj& b, CComplexObj*& ca,
                       CComplexObj* cb, double dt) {
    if (ca == cb && ca != nullptr) return {};
    if (!BoxesTouch(ColumnPos(a), ColumnPos(b))) return {};
    if (!BoxesTouch(RowPos(a), RowPos(b))) return {};

    ExchangeByCells(a, b);

    const double t = CovGravityTrue::PairCollisionTime(a, b, dt);
    if (!(t >= 0 && t < kContactNow)) return {};
    if (ca == nullptr && cb == nullptr) {
        clusters.Items.push_back(std::make_unique<CComplexObj>());
        ca = clusters.Items.back().get();
        ca->AddMember(&a);
        ca->AddMember(&b);
    } else if (ca == nullptr) {
        cb->AddMember(&a);
        ca = cb;
    } else if (cb == nullptr) {
        ca->AddMember(&b);
    } else {
        MergeInto(clusters, ca, cb);
        return {true, true};
    }
    return {true, false};
}

// Members of the current cluster already placed in a column (or row) group, as a scratch cluster
// (the plain way) or as one flag per body (the fast way); both answer alike.
struct SeenCluster {
    CComplexObj cluster;
    bool Has(const CObj* b) const { return cluster.HasMember(b); }
    void Add(CObj* b) { cluster.AddMember(b); }
    void Clear() { cluster.Members.clear(); }
};
struct SeenFlags {
    const CObj* first;
    std::vector<char> flags;
    std::vector<size_t> set;
    SeenFlags(const std::vector<CObj>& bodies) : first(bodies.data()), flags(bodies.size(), 0) {}
    bool Has(const CObj* b) const { return flags[static_cast<size_t>(b - first)] != 0; }
    void Add(CObj* b) {
        const size_t k = static_cast<size_t>(b - first);
        flags[k] = 1;
        set.push_back(k);
    }
    void Clear() {
        for (size_t k : set) flags[k] = 0;
        set.clear();
    }
};

// Phase 2. The groups are clusters themselves, so each keeps its members' mass-weighted velocity
// and acceleration as it grows. The seen test comes before the band test: both only read.
template <class Seen>
void AlignClusters(const CComplexObjList& clusters, Seen& columnSeen, Seen& rowSeen) {
    CComplexObj columnGroup;
    CComplexObj rowGroup;
    for (const auto& cluster : clusters.Items) {
        const std::vector<CObj*>& members = cluster->Members;
        for (size_t k = 0; k < members.size(); ++k) {
            CObj* m = members[k];
            if (!columnSeen.Has(m)) {
                columnSeen.Add(m);
                columnGroup.AddMember(m);
            }
            if (!rowSeen.Has(m)) {
                rowSeen.Add(m);
                rowGroup.AddMember(m);
            }
            for (size_t l = k + 1; l < members.size(); ++l) {
                CObj* nb = members[l];
                if (!columnSeen.Has(nb) && SameBand(ColumnPos(*m), ColumnPos(*nb))) {
                    columnGroup.AddMember(nb);
                    columnSeen.Add(nb);
                }
                if (!rowSeen.Has(nb) && SameBand(RowPos(*m), RowPos(*nb))) {
                    rowGroup.AddMember(nb);
                    rowSeen.Add(nb);
                }
            }
            AlignColumnGroup(columnGroup);
            AlignRowGroup(rowGroup);
        }
        columnSeen.Clear();
        rowSeen.Clear();
    }
}

}  // namespace

void CovGravityTrue::ResolveCollisions(double dt) {
    if (!Bodies) return;
    std::vector<CObj>& bodies = *Bodies;
    const size_t n = bodies.size();

    // Contacts.
    for (size_t i = 0; i < n; ++i) {
        CComplexObj* ca = Clusters.FindCluster(&bodies[i]);
        for (size_t j = i + 1; j < n; ++j)
            HandlePair(Clusters, bodies[i], bodies[j], ca, Clusters.FindCluster(&bodies[j]), dt);
    }

    SeenCluster columnSeen, rowSeen;
    AlignClusters(Clusters, columnSeen, rowSeen);
}

// Only pairs whose boxes may touch now can change anything in phase 1, and positions do not
// change there, so the near pairs are found once and handled in the plain order (i, then j). Each
// body's cluster is kept in an array instead of being searched for.
void CovGravityTrue::ResolveCollisionsFast(double dt) {
    if (!Bodies) return;
    if (!FastPathApplies(dt)) {
        ResolveCollisions(dt);
        return;
    }
    std::vector<CObj>& bodies = *Bodies;
    FindNearPairs(dt, true);
    std::sort(near_.begin(), near_.end(),
              [](const NearPair& p, const NearPair& q) { return p.a != q.a ? p.a < q.a : p.b < q.b; });

    std::vector<CComplexObj*> clusterOf = ClusterOfEachBody();
    for (const NearPair& p : near_) {
        CComplexObj*& ca = clusterOf[p.a];
        const PairOutcome o = HandlePair(Clusters, bodies[p.a], bodies[p.b], ca, clusterOf[p.b], dt);
        if (o.merged) {
            for (CObj* m : ca->Members) clusterOf[static_cast<size_t>(m - bodies.data())] = ca;
        } else if (o.joined) {
            clusterOf[p.b] = ca;
        }
    }

    SeenFlags columnSeen(bodies), rowSeen(bodies);
    AlignClusters(Clusters, columnSeen, rowSeen);
}

}  // namespace orvane
