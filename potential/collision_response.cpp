// SPDX-License-Identifier: GPL-3.0-or-later
// Collision response as the rules are written: bodies whose boxes touch exchange velocity
// elastically along the axis they meet on and stick into clusters; inside each cluster, bodies
// sharing a column or row band are lined up to move as one block.
#include "contact_math.h"
#include "fast_field.h"
#include "potential_internal.h"

namespace orvane {

namespace {

using namespace potential_detail;

// Contact "now": the pair still touches at the end of the sub-step after the exchange.
constexpr double kContactNow = 1e-20;

double ColumnPos(const CObj& b) { return b.X + b.SX; }
double RowPos(const CObj& b) { return b.Y + b.SY; }

Velocity VelocityOf(CObj& b) { return {b.X, b.Y, b.Mass, b.VX, b.VY}; }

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
            if (RoundedTests::BelowOne(RowPos(*m[p]) - RowPos(*m[q]))) m[q]->SY = m[p]->SY;
    }
    m.clear();
}

void AlignRowGroup(CComplexObj& group) {
    std::vector<CObj*>& m = group.Members;
    for (size_t p = 0; p < m.size(); ++p) {
        m[p]->AX = group.AX;
        m[p]->VX = group.VX;
        for (size_t q = p + 1; q < m.size(); ++q)
            if (RoundedTests::BelowOne(ColumnPos(*m[p]) - ColumnPos(*m[q]))) m[q]->SX = m[p]->SX;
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
    const RoundedTests tests;
    if (ca == cb && ca != nullptr) return {};
    if (!BoxesTouch(tests, ColumnPos(a), ColumnPos(b))) return {};
    if (!BoxesTouch(tests, RowPos(a), RowPos(b))) return {};

    ExchangeByCells(VelocityOf(a), VelocityOf(b));

    const double t = PairCollisionTime(a, b, dt);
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

// Phase 2. The groups are clusters themselves, so each keeps its members' mass-weighted velocity
// and acceleration as it grows; the members already placed in a column (or row) group are kept in
// a scratch cluster too. The seen test comes before the band test: both only read.
void AlignClusters(const CComplexObjList& clusters) {
    const RoundedTests tests;
    CComplexObj columnGroup, rowGroup, columnSeen, rowSeen;
    for (const auto& cluster : clusters.Items) {
        const std::vector<CObj*>& members = cluster->Members;
        for (size_t k = 0; k < members.size(); ++k) {
            CObj* m = members[k];
            if (!columnSeen.HasMember(m)) {
                columnSeen.AddMember(m);
                columnGroup.AddMember(m);
            }
            if (!rowSeen.HasMember(m)) {
                rowSeen.AddMember(m);
                rowGroup.AddMember(m);
            }
            for (size_t l = k + 1; l < members.size(); ++l) {
                CObj* nb = members[l];
                if (!columnSeen.HasMember(nb) && SameBand(tests, ColumnPos(*m), ColumnPos(*nb))) {
                    columnGroup.AddMember(nb);
                    columnSeen.AddMember(nb);
                }
                if (!rowSeen.HasMember(nb) && SameBand(tests, RowPos(*m), RowPos(*nb))) {
                    rowGroup.AddMember(nb);
                    rowSeen.AddMember(nb);
                }
            }
            AlignColumnGroup(columnGroup);
            AlignRowGroup(rowGroup);
        }
        columnSeen.Members.clear();
        rowSeen.Members.clear();
    }
}

}  // namespace

void potential_detail::ResolveCollisions(CovGravityTrue& f, double dt) {
    if (!f.Bodies) return;
    std::vector<CObj>& bodies = *f.Bodies;
    CComplexObjList& Clusters = f.Clusters;
    const size_t n = bodies.size();

    // Contacts.
    for (size_t i = 0; i < n; ++i) {
        CComplexObj* ca = Clusters.FindCluster(&bodies[i]);
        for (size_t j = i + 1; j < n; ++j)
            HandlePair(Clusters, bodies[i], bodies[j], ca, Clusters.FindCluster(&bodies[j]), dt);
    }

    AlignClusters(Clusters);
}

namespace potential_detail {

void FormClusters(std::vector<CObj>& bodies, const std::vector<BodyPair>& pairs, double dt,
                  CComplexObjList& clusters) {
    std::vector<CComplexObj*> clusterOf(bodies.size(), nullptr);
    for (const BodyPair& p : pairs) {
        CComplexObj*& ca = clusterOf[p.a];
        const PairOutcome o =
            HandlePair(clusters, bodies[p.a], bodies[p.b], ca, clusterOf[p.b], dt);
        if (o.merged) {
            for (CObj* m : ca->Members) clusterOf[static_cast<size_t>(m - bodies.data())] = ca;
        } else if (o.joined) {
            clusterOf[p.b] = ca;
        }
    }
}

}  // namespace potential_detail

}  // namespace orvane
