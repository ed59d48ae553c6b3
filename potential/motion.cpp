// SPDX-License-Identifier: GPL-3.0-or-later
// Forces and motion of the potential field: pairwise gravitation with a softened core, and the
// constant-acceleration move of every body over one sub-step.
#include <cmath>

#include "potential_internal.h"
#include "rounding.h"

namespace orvane::potential_detail {

namespace {

double CubedDistance(double r2) { return r2 < kSoftCoreR2 ? 1.0 : r2 * std::sqrt(r2); }

// Each body feels the pair force divided by the size of its own mass. A zero mass lies outside the
// model; such a body simply takes no acceleration from the pair instead of dividing by zero.
void AddShare(double& a, double f, double mass) {
    const double m = std::fabs(mass);
    if (m != 0) a = a + f / m;
}
void SubtractShare(double& a, double f, double mass) {
    const double m = std::fabs(mass);
    if (m != 0) a = a - f / m;
}

}  // namespace

void ComputeAccelerations(CovGravityTrue& f) {
    if (!f.Bodies) return;
    std::vector<CObj>& bodies = *f.Bodies;
    for (CObj& b : bodies) {
        b.AX = 0;
        b.AY = 0;
    }
    const size_t n = bodies.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) AttractPair(f, bodies[i], bodies[j]);
}

void AttractPair(const CovGravityTrue& f, CObj& a, CObj& b) {
    const double dx = (b.X + b.SX) - (a.X + a.SX);
    const double dy = (b.Y + b.SY) - (a.Y + a.SY);
    const double r2 = dx * dx + dy * dy;
    const double P = CubedDistance(r2);
    const double F = f.G * a.Mass * b.Mass / P;
    const double fx = dx * F;
    const double fy = dy * F;
    AddShare(a.AX, fx, a.Mass);
    SubtractShare(b.AX, fx, b.Mass);
    AddShare(a.AY, fy, a.Mass);
    SubtractShare(b.AY, fy, b.Mass);
}

void MoveBody(CObj& b, double dt) {
    // The offset moves with the velocity at the start of the interval.
    b.SX = (b.VX * dt + b.SX) + b.AX * dt * dt / 2;
    b.VX = b.AX * dt + b.VX;
    b.SY = (b.VY * dt + b.SY) + b.AY * dt * dt / 2;
    b.VY = b.AY * dt + b.VY;
}

void AdvanceAll(CovGravityTrue& f, double dt) {
    if (f.Bodies)
        for (CObj& b : *f.Bodies) MoveBody(b, dt);
    f.Time = f.Time + dt;
}

}  // namespace orvane::potential_detail
