// SPDX-License-Identifier: GPL-3.0-or-later
// The potential field's inside, for this folder's sources and for the tests, which check each step
// of the rules apart (as a physics library's tests reach into its sources): the plain operations on
// the field's bodies, and OpenField, a field whose set-up, fast operations and sub-steps can be run
// one at a time. No header outside potential/ includes this one.
#pragma once

#include "fast_field.h"
#include "potential_field.h"

namespace orvane::potential_detail {

// The plain operations, each one step of the rules as they are written, pairs in order: the
// reference the fast field is checked against.

/// Each body's acceleration from every pair (zero for a field without bodies).
void ComputeAccelerations(CovGravityTrue& f);
/// Adds the pair's force to the accelerations of a and b, each divided by the size of its own mass.
void AttractPair(const CovGravityTrue& f, CObj& a, CObj& b);
/// Moves one body over dt at constant acceleration.
void MoveBody(CObj& b, double dt);
/// Moves every body over dt and adds dt to the time.
void AdvanceAll(CovGravityTrue& f, double dt);
/// The least non-negative root of a0 + a1 t + a2 t^2 that the rules take, or -1.
double QuadraticRoot(double a0, double a1, double a2);
/// When the one-cell boxes of a and b first meet within the horizon, or -1.
double PairCollisionTime(const CObj& a, const CObj& b, double horizon);
/// The least time in which a body travels h cells along an axis, or -1; the body that sets it last
/// sets the sub-step count too.
double HalfCellTime(CovGravityTrue& f, double h);
/// The first contact over all pairs within [0, horizon], or -1.
double FirstCollisionTime(const CovGravityTrue& f, double horizon);
/// The same, passing over the pairs of one cluster.
double FirstCollisionTimeOutsideClusters(const CovGravityTrue& f, double horizon);
/// Exchanges the velocities of the bodies whose boxes touch, sticks them into clusters and lines
/// up each cluster's bands.
void ResolveCollisions(CovGravityTrue& f, double dt);
/// The energy and momentum the status bar shows. Gives up (StepCancelled) between two bodies when
/// progress asks it to.
CovGravityTrue::Totals EnergyAndMomentum(const CovGravityTrue& f,
                                         const StepProgress* progress = nullptr);
/// The same sums to the last bit, their terms computed by the workers; gives up as often.
CovGravityTrue::Totals EnergyAndMomentumShared(const CovGravityTrue& f, Workers& workers,
                                               const StepProgress* progress = nullptr);

/// A potential field whose inner steps can be run one at a time.
class OpenField : public CovGravityTrue {
public:
    using CovGravityTrue::CovGravityTrue;
    using CovGravityTrue::PlaceBodies;
    using CovGravityTrue::ComputeAccelerationsFast;
    using CovGravityTrue::FirstCollisionTimeFast;
    using CovGravityTrue::FirstCollisionTimeOutsideClustersFast;
    using CovGravityTrue::ResolveCollisionsFast;
    using CovGravityTrue::SubStep;
    using CovGravityTrue::SubStepLoop;

    /// How the last fast accelerations took the pair forces' shares.
    Shares LastShares() const { return fast_->LastShares(); }
};

}  // namespace orvane::potential_detail
