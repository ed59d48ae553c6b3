// SPDX-License-Identifier: GPL-3.0-or-later
// Bodies and clusters of the potential field: CObj (one body), CComplexObj (a cluster of bodies in
// contact, itself carrying the cluster's centre of mass and mean motion) and CComplexObjList (the
// clusters of one sub-step).
//
// Ownership: the potential field's Bodies own the bodies; a cluster only refers to its members, and
// CComplexObjList owns its clusters. Clusters live for one sub-step at most, and the body list does
// not change size while any cluster exists, so the member pointers stay valid.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/color.h"

namespace orvane {

/// One body. Its position is X + SX along the columns and Y + SY along the rows, in cells; a whole
/// number is a cell's centre. Name holds Windows-1251 bytes.
struct CObj {
    CObj() = default;
    CObj(int32_t x, int32_t y, double vx, double vy, double mass, std::string name, TColor color)
        : X(x), Y(y), VX(vx), VY(vy), Mass(mass), Color(color), Name(std::move(name)) {}

    int32_t X = 0;
    int32_t Y = 0;
    double VX = 0;
    double VY = 0;
    double Mass = 0;
    double SX = 0;
    double SY = 0;
    double AX = 0;
    double AY = 0;
    TColor Color = 0;
    std::string Name;

    bool operator==(const CObj&) const = default;
};

/// A cluster: its inherited fields hold the members' total mass (1 when that is not positive),
/// centre of mass, mass-weighted velocity and acceleration, recomputed at every new member.
class CComplexObj : public CObj {
public:
    /// Members in the order they were added; not owned.
    std::vector<CObj*> Members;

    bool HasMember(const CObj* body) const;
    /// Appends the body and recomputes, unless it is a member already (then nothing happens).
    void AddMember(CObj* body);
    void Recalculate();
};

/// The clusters of one potential field, in order of creation; owns them.
class CComplexObjList {
public:
    std::vector<std::unique_ptr<CComplexObj>> Items;

    /// The first cluster holding the body, or nullptr.
    CComplexObj* FindCluster(const CObj* body) const;
    void FreeAll();
};

}  // namespace orvane
