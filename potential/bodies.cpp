// SPDX-License-Identifier: GPL-3.0-or-later
// Bodies and clusters: membership, the cluster's mass-weighted summary, and the cluster list.
#include "bodies.h"

#include <algorithm>

#include "rounding.h"

namespace orvane {

bool CComplexObj::HasMember(const CObj* body) const {
    return std::find(Members.begin(), Members.end(), body) != Members.end();
}

void CComplexObj::AddMember(CObj* body) {
    if (HasMember(body)) return;
    Members.push_back(body);
    Recalculate();
}

void CComplexObj::Recalculate() {
    double M = 0, PX = 0, PY = 0, FX = 0, FY = 0, CX = 0, CY = 0;
    for (const CObj* m : Members) {
        M += m->Mass;
        PX += m->Mass * m->VX;
        PY += m->Mass * m->VY;
        FX += m->Mass * m->AX;
        FY += m->Mass * m->AY;
        CX += (m->X + m->SX) * m->Mass;
        CY += (m->Y + m->SY) * m->Mass;
    }

    // Momentum keeps its sign even for a negative total, so only an exact zero stops the division.
    if (M == 0) {
        VX = 0;
        VY = 0;
    } else {
        VX = PX / M;
        VY = PY / M;
    }

    // A total that is not positive cannot weigh a centre; the plain sums stand in for it.
    const double D = M > 0 ? M : 1;
    AX = FX / D;
    AY = FY / D;

    // Truncation, not the nearest cell: the cluster's offset carries the centre's sign.
    potential_detail::SplitTruncated(CX / D, X, SX);
    potential_detail::SplitTruncated(CY / D, Y, SY);
    Mass = D;
}

CComplexObj* CComplexObjList::FindCluster(const CObj* body) const {
    for (const auto& cluster : Items)
        if (cluster->HasMember(body)) return cluster.get();
    return nullptr;
}

void CComplexObjList::FreeAll() {
    // Clusters only refer to their bodies; disposing of them leaves every body alone.
    for (auto& cluster : Items) cluster->Members.clear();
    Items.clear();
}

}  // namespace orvane
