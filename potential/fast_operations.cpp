// SPDX-License-Identifier: GPL-3.0-or-later
// The fast operations one at a time, on the field's own bodies and clusters: each loads the fast
// field, runs and stores back what it changed. Step does not use them; it keeps the bodies in the
// fast field for all its sub-steps.
#include "potential_internal.h"

namespace orvane {

void CovGravityTrue::ComputeAccelerationsFast() {
    if (!Bodies) return;
    fast_->Load(*Bodies, G);
    fast_->Accelerations(workers_);
    fast_->Store(*Bodies);
}

double CovGravityTrue::FirstCollisionTimeFast(double H) {
    if (!Bodies) return -1;
    fast_->Load(*Bodies, G);
    return fast_->FirstCollisionTime(H, false, workers_);
}

double CovGravityTrue::FirstCollisionTimeOutsideClustersFast(double H) {
    if (!Bodies) return -1;
    fast_->Load(*Bodies, G);
    fast_->TakeClusters(*Bodies, Clusters);
    return fast_->FirstCollisionTime(H, true, workers_);
}

void CovGravityTrue::ResolveCollisionsFast(double dt) {
    if (!Bodies) return;
    // A sub-step's contacts start from no clusters; on top of clusters already there, which only a
    // caller of this operation alone can ask for, the plain way runs.
    if (!Clusters.Items.empty()) {
        potential_detail::ResolveCollisions(*this, dt);
        return;
    }
    fast_->Load(*Bodies, G);
    fast_->ResolveCollisions(dt);
    fast_->Store(*Bodies);
    fast_->GiveClusters(*Bodies, Clusters);
}

}  // namespace orvane
