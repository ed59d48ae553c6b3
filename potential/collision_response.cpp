// Collision response: bodies whose boxes touch exchange velocity elastically along the axis they
// meet on and stick into clusters; inside each cluster, bodies sharing a column or row band are
// lined up to move as one block.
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

}  // namespace

void CovGravityTrue::ResolveCollisions(double dt) {
    if (!Bodies) return;
    std::vector<CObj>& bodies = *Bodies;
    const size_t n = bodies.size();

    // Contacts.
    for (size_t i = 0; i < n; ++i) {
        CObj& a = bodies[i];
        CComplexObj* ca = Clusters.FindCluster(&a);
        for (size_t j = i + 1; j < n; ++j) {
            CObj& b = bodies[j];
            CComplexObj* cb = Clusters.FindCluster(&b);
            if (ca == cb && ca != nullptr) continue;
            if (!BoxesTouch(ColumnPos(a), ColumnPos(b))) continue;
            if (!BoxesTouch(RowPos(a), RowPos(b))) continue;

            ExchangeByCells(a, b);

            const double t = PairCollisionTime(a, b, dt);
            if (!(t >= 0 && t < kContactNow)) continue;
            if (ca == nullptr && cb == nullptr) {
                Clusters.Items.push_back(std::make_unique<CComplexObj>());
                ca = Clusters.Items.back().get();
                ca->AddMember(&a);
                ca->AddMember(&b);
            } else if (ca == nullptr) {
                cb->AddMember(&a);
                ca = cb;
            } else if (cb == nullptr) {
                ca->AddMember(&b);
            } else {
                MergeInto(Clusters, ca, cb);
            }
        }
    }

    // Alignment inside clusters. The groups are clusters themselves, so each keeps its members'
    // mass-weighted velocity and acceleration as it grows.
    CComplexObj columnSeen;
    CComplexObj rowSeen;
    CComplexObj columnGroup;
    CComplexObj rowGroup;
    for (const auto& cluster : Clusters.Items) {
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
                if (SameBand(ColumnPos(*m), ColumnPos(*nb)) && !columnSeen.HasMember(nb)) {
                    columnGroup.AddMember(nb);
                    columnSeen.AddMember(nb);
                }
                if (SameBand(RowPos(*m), RowPos(*nb)) && !rowSeen.HasMember(nb)) {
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

}  // namespace orvane
